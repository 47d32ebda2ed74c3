/*
 * Checks how the failure box breaks a message into lines. Each case gives a text, a width and the
 * expected lines, and the measuring function is passed in, so no font is needed.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "backend/FailureBox.h"

using testing::ElementsAreArray;

namespace {

// One unit for each character, so that widths can be counted by eye.
int charactersIn(std::string_view text) {
    // Counts the bytes that do not continue a UTF-8 character, so each Korean syllable is one
    // unit.
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

TEST(FailureBox, WrapsBetweenWordsAndCutsAWordTooLongAfterASlashElseBetweenCharacters) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // "/aa/bb/" would be 7 wide, so the line of 6 ends at "/aa/". At width 0 a line still takes
    // one character.
    for (const Case& c : {
             Case{"cannot write to the data folder", 12, {"cannot write", "to the data", "folder"}},
             Case{"  spaces   fold  ", 20, {"spaces fold"}},
             Case{"", 20, {}},
             Case{"folder /aa/bb/cccc/dd", 6, {"folder", "/aa/", "bb/", "cccc/", "dd"}},
             Case{"/folder", 3, {"/fo", "lde", "r"}},
             Case{"abcdefghij", 4, {"abcd", "efgh", "ij"}},
             Case{"가나다라마", 2, {"가나", "다라", "마"}},
             Case{"ab", 0, {"a", "b"}},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_THAT(backend::wrapped(c.text, c.width, charactersIn), ElementsAreArray(c.lines));
    }
}

}  // namespace
