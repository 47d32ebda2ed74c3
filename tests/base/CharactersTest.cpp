#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Texts.h"
#include "text/Characters.h"

namespace {

// Three of each character, side by side: each ends where the next begins, however the cut is asked for. Two flags
// side by side are where a count of code points from the wrong end would pair one flag's second letter with the next
// flag's first.
TEST(Characters, AreNeverSplitByBoundariesOrCuts) {
    for (const WholeCharacter& c : kWholeCharacters) {
        SCOPED_TRACE(c.label);
        const std::size_t size = c.text.size();
        const std::string three = repeated(c.text, 3);
        EXPECT_EQ(text::characterBoundaries(three), (std::vector<std::size_t>{0, size, 2 * size, 3 * size}));
        EXPECT_EQ(text::lastCharacterStart(three), 2 * size);
        EXPECT_EQ(text::lastCharacterStart(c.text), 0U);
        for (std::size_t bytes = 0; bytes <= three.size() + 1; ++bytes) {
            EXPECT_EQ(text::startWithin(three, bytes), three.substr(0, std::min(bytes / size, 3UL) * size)) << bytes;
            EXPECT_EQ(text::endWithin(three, bytes), three.substr(three.size() - std::min(bytes / size, 3UL) * size))
                << bytes;
        }
    }
}

TEST(Characters, OfAnEmptyTextOrOfBytesThatAreNotUtf8) {
    EXPECT_EQ(text::characterBoundaries(""), (std::vector<std::size_t>{0}));
    EXPECT_EQ(text::lastCharacterStart(""), 0U);
    EXPECT_EQ(text::startWithin("", 5), "");
    EXPECT_EQ(text::endWithin("", 5), "");

    const std::string broken = "a\xFF\xC3";
    EXPECT_EQ(text::characterBoundaries(broken), (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(text::lastCharacterStart(broken), 2U);
}

}  // namespace
