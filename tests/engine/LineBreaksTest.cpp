#include <algorithm>

#include <gmock/gmock.h>

#include "backend/LineBreaks.h"

using testing::ElementsAreArray;

namespace {

// One unit for each character, so that what fits can be counted by eye.
std::size_t charactersFitting(std::string_view text, int width) {
    const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    return std::min(static_cast<std::size_t>(characters), static_cast<std::size_t>(width));
}

// As the system font's own wrapping does: a line that is full ends after its last space, though its last word may end
// just there; spaces within a line are kept, and those that end it are not drawn.
TEST(LineBreaks, BreakAfterTheLastSpaceOfAFullLineElseWhereItIsFull) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    for (const Case& c : {
             Case{"cannot write to the data folder", 12, {"cannot", "write to", "the data", "folder"}},
             Case{"cannot write to the data folder", 13, {"cannot write", "to the data", "folder"}},
             Case{"  spaces   fold  ", 20, {"  spaces   fold"}},
             Case{"", 20, {}},
             Case{"folder /aa/bb/cccc/dd", 6, {"folder", "", "/aa/bb", "/cccc/", "dd"}},
             Case{"abcdefghij", 4, {"abcd", "efgh", "ij"}},
             Case{"가나다라마", 2, {"가나", "다라", "마"}},
             Case{"Two\nlines\n\nend", 20, {"Two", "lines", "", "end"}},
             Case{"ab\r\ncd", 20, {"ab", "", "cd"}},
             Case{"no width\nbut lines", 0, {"no width", "but lines"}},
             // Broken between whole characters: a flag is two code points, e with its accent two.
             Case{"🇰🇷🇰🇷🇰🇷", 3, {"🇰🇷", "🇰🇷", "🇰🇷"}},
             Case{"e\u0301e\u0301e\u0301", 3, {"e\u0301", "e\u0301", "e\u0301"}},
             Case{"🇰🇷x", 1, {"🇰🇷", "x"}},
             Case{"ab", 0, {"ab"}},
         }) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> lines;
        for (const backend::BrokenLine& line : backend::brokenLines(c.text, c.width, charactersFitting)) {
            lines.emplace_back(line.shown);
        }
        EXPECT_THAT(lines, ElementsAreArray(c.lines));
    }
}

}  // namespace
