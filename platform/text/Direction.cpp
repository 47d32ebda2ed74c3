#include "text/Direction.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace text {

bool readsRightToLeft(std::string_view paragraph) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(paragraph.data());
    constexpr auto kLongest = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    const auto length = static_cast<std::int32_t>(std::min(paragraph.size(), kLongest));
    int isolates = 0;
    for (std::int32_t at = 0; at < length;) {
        UChar32 character = 0;
        U8_NEXT(bytes, at, length, character);
        switch (character < 0 ? U_OTHER_NEUTRAL : u_charDirection(character)) {
            case U_LEFT_TO_RIGHT_ISOLATE:
            case U_RIGHT_TO_LEFT_ISOLATE:
            case U_FIRST_STRONG_ISOLATE:
                ++isolates;
                break;
            case U_POP_DIRECTIONAL_ISOLATE:
                isolates = std::max(0, isolates - 1);
                break;
            case U_LEFT_TO_RIGHT:
                if (isolates == 0) {
                    return false;
                }
                break;
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC:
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
