#pragma once

namespace engine {

// Whether the byte carries on a character of UTF-8 that began before it, so that a text cannot be cut just before it.
constexpr bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace engine
