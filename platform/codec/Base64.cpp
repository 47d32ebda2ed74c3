/*
 * Converts bytes to padded Base64 and back. Both ways shift their input into a small store of
 * pending bits and take a digit or a byte from its top as soon as enough have gathered. The
 * decoder passes over spaces and line breaks and accepts text without padding, but answers nothing
 * for other foreign characters or a wrong length.
 */
#include "codec/Base64.h"

#include <array>
#include <cstdint>

namespace base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr std::uint32_t kDigitMask = 0x3F;
constexpr std::size_t kGroupDigits = 4;
constexpr std::uint8_t kNoDigit = 0xFF;

// Has an entry for every value of a byte, so the decoder can look up any character without
// checking its range.
constexpr auto kDigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNoDigit);
    for (std::size_t digit = 0; digit < kAlphabet.size(); ++digit) {
        values[static_cast<unsigned char>(kAlphabet[digit])] = static_cast<std::uint8_t>(digit);
    }
    return values;
}();

bool isSpace(unsigned char character) {
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

// The outer remainder turns 4 into 0 when the last group is full. Two digits over need two signs,
// and three need one.
std::size_t paddingAfter(std::size_t digits) {
    return (kGroupDigits - digits % kGroupDigits) % kGroupDigits;
}

}  // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * kGroupDigits);
    std::uint32_t pending = 0;
    int pendingBits = 0;
    for (const unsigned char byte : bytes) {
        pending = pending << kByteBits | byte;
        pendingBits += kByteBits;
        while (pendingBits >= kDigitBits) {
            pendingBits -= kDigitBits;
            text += kAlphabet[pending >> pendingBits & kDigitMask];
        }
    }
    if (pendingBits > 0) {
        // The 2 or 4 bits left are filled up with zeros on the right. The byte 0x4D gives T, then
        // its last bits 01 become 010000, which is Q, and the padding makes it "TQ==".
        text += kAlphabet[pending << (kDigitBits - pendingBits) & kDigitMask];
    }
    text.append(paddingAfter(text.size()), kPadding);
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / kGroupDigits * 3);
    std::uint32_t pending = 0;
    int pendingBits = 0;
    std::size_t digits = 0;
    std::size_t padding = 0;
    for (const unsigned char character : text) {
        // A digit that follows padding fails this test and both of the next, and so ends in a
        // refusal.
        if (kDigitValues[character] != kNoDigit && padding == 0) {
            ++digits;
            pending = pending << kDigitBits | kDigitValues[character];
            pendingBits += kDigitBits;
            if (pendingBits >= kByteBits) {
                pendingBits -= kByteBits;
                // The cast keeps the low eight bits, which drops those already used above them.
                bytes += static_cast<char>(pending >> pendingBits);
            }
        } else if (character == kPadding) {
            ++padding;
        } else if (!isSpace(character)) {
            return std::nullopt;
        }
    }
    // A single digit over holds six bits, too few for a byte. "TQ" and "TQ==" both decode, but
    // "TQ=" does not.
    if (digits % kGroupDigits == 1 || (padding != 0 && padding != paddingAfter(digits))) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace base64
