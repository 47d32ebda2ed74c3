/*
 * Fills placeholders from left to right, ignoring values left over.
 */
#include "foundation/text/FilledIn.h"

std::string filledIn(std::string text, const std::vector<std::string_view>& values) {
    constexpr std::string_view kPlaceholder = "%s";
    std::size_t from = 0;
    for (const std::string_view value : values) {
        const std::size_t at = text.find(kPlaceholder, from);
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, kPlaceholder.size(), value);
        // Going on behind the value keeps a "%s" inside it untouched.
        from = at + value.size();
    }
    return text;
}
