/*
 * Finds the direction of a paragraph from its first strongly directed letter outside any isolate.
 * The text is converted to UTF-16 and walked by code point, with a count of the isolates open at
 * that place.
 */
#include "text/Direction.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace text {

bool readsRightToLeft(std::string_view paragraph) {
    if (paragraph.empty()) {
        // An empty text has no front() to point at below.
        return false;
    }
    constexpr auto kLongest = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    const auto bytes = static_cast<std::int32_t>(std::min(paragraph.size(), kLongest));
    // Never more units of UTF-16 than bytes of UTF-8; a byte that starts no character stands for U+FFFD.
    std::u16string units(static_cast<std::size_t>(bytes), u'\0');
    std::int32_t length = 0;
    UErrorCode error = U_ZERO_ERROR;
    // ASCII text fills the buffer and leaves no room for a terminating zero; ICU reports that as a
    // warning, which U_FAILURE lets pass.
    u_strFromUTF8WithSub(units.data(), bytes, &length, &paragraph.front(), bytes, 0xFFFD, nullptr, &error);
    if (U_FAILURE(error)) {
        return false;
    }
    int isolates = 0;
    for (std::int32_t at = 0; at < length;) {
        UChar32 character = 0;
        U16_NEXT(units.data(), at, length, character);
        switch (u_charDirection(character)) {
            case U_LEFT_TO_RIGHT_ISOLATE:
            case U_RIGHT_TO_LEFT_ISOLATE:
            case U_FIRST_STRONG_ISOLATE:
                ++isolates;
                break;
            case U_POP_DIRECTIONAL_ISOLATE:
                // A closing mark without an opening one must not take the count below zero, or the
                // letters after it would be skipped.
                isolates = std::max(0, isolates - 1);
                break;
            case U_LEFT_TO_RIGHT:
                if (isolates == 0) {
                    return false;
                }
                break;
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC:
                // After an isolate holding "abc", a Hebrew letter still decides for the right.
                if (isolates == 0) {
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return false;
}

}  // namespace text
