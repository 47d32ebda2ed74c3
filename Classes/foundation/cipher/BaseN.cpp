/*
 * Turns bytes into base 16 and back, and leaves base 64 to the codec. Hex digits are written in
 * upper case but read in either case. Broken text gives an empty string, which a caller cannot
 * tell from the result of an empty text.
 */
#include "foundation/cipher/BaseN.h"

#include "codec/Base64.h"

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int kNoDigit = -1;

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return kNoDigit;
}

}  // namespace

std::string toBase16(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, since a plain char may be negative from 0x80 on and would give a wrong index. The
    // byte 180 gives 11 and 4, so "B4".
    for (const unsigned char byte : bytes) {
        text += kHexDigits[byte / 16];
        text += kHexDigits[byte % 16];
    }
    return text;
}

std::string base16To(std::string_view text) {
    if (text.size() % 2 != 0) {
        return {};
    }
    std::string bytes(text.size() / 2, '\0');
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const int high = hexValue(text[2 * index]);
        const int low = hexValue(text[2 * index + 1]);
        if (high == kNoDigit || low == kNoDigit) {
            return {};
        }
        bytes[index] = static_cast<char>(high * 16 + low);
    }
    return bytes;
}

std::string base64To(std::string_view text) {
    return base64::decode(text).value_or("");
}
