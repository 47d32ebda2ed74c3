#pragma once

#include <string>
#include <string_view>

// The text so many times over, for names and messages of any length.
inline std::string repeated(std::string_view text, int count) {
    std::string all;
    all.reserve(text.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        all += text;
    }
    return all;
}
