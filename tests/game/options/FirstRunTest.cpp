/*
 * Drives the first-run form through touches and typed text, as a player would, and checks what
 * lands in the save and at the server. A start without a stored name and flag brings up the form;
 * OK opens the hub only when both are there. The tests at the end go round the screen and call
 * storeName directly, to pin down which names it takes. Stored country and name are shared state,
 * so a test that needs one sets it before launch.
 */
#include <cctype>

#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "fixture/GameTest.h"
#include "services/server/Kestrand.h"
#include "shell/options/PlayerName.h"
#include "support/Texts.h"

using namespace engine;

class FirstRun : public GameTest {
protected:
    void typeName(const std::string& name) {
        tap(screen::centreOf(*screen::find<TextField>()));
        wait(0.4F);
        type(name);
    }

    void pressOk() {
        tapPicture("miniconfig_ok.png");
        wait(0.4F);
    }

    // What the frame shows of the node, row by row.
    std::vector<Color> pictureOf(const Node& node) {
        // A frame is drawn first, so that the snapshot holds the latest change to the text.
        step();
        const Image frame = snapshot();
        const Rect bounds = screen::boundsOf(node);
        std::vector<Color> pixels;
        // Nodes count y upwards from the bottom of a screen 320 points high, pictures count rows
        // downwards from the top. A node at y 60 that is 20 high covers the rows from 240 to 260,
        // times the pixels per point.
        for (int y = static_cast<int>((320 - bounds.y - bounds.height) * kPixelsPerPoint);
             y < static_cast<int>((320 - bounds.y) * kPixelsPerPoint); ++y) {
            for (int x = static_cast<int>(bounds.x * kPixelsPerPoint);
                 x < static_cast<int>((bounds.x + bounds.width) * kPixelsPerPoint); ++x) {
                pixels.push_back(frame.at(x, y));
            }
        }
        return pixels;
    }
};

TEST_F(FirstRun, TakesANameAndAFlagAndThenOpensTheHub) {
    launch();
    screenshot("first-run");
    // Exactly eight UTF-16 units, the longest name allowed; the semicolon among them is stored as
    // an underscore.
    typeName("가나다라;마바사");
    screenshot("first-run-typing");
    EXPECT_EQ(screen::centreOf(*screen::sprite("miniconfig_back.png")).y, 68 + 177);

    pressOk();
    EXPECT_TRUE(screen::reads(english("selectflag")));
    // The name is good, but without a flag OK must not save it yet.
    EXPECT_EQ(storedText(savekey::kUserName), "");
    screenshot("first-run-alert");
    tapText("ok");

    tapPicture("unknown_flag.png");
    screenshot("first-run-flags");
    // Unless the flag starts out of sight, finding it after the drag would not show that the list
    // scrolls.
    ASSERT_FALSE(screen::shows("zw.png"));
    drag({240, 20}, {240, 300});
    tapPicture("zw.png");
    EXPECT_EQ(storedText(savekey::kCountry), "zw");

    // The name typed before the alert is still in the field; nothing is typed again.
    pressOk();
    ASSERT_TRUE(runUntil([] { return screen::shows("main_start.png"); }));
    EXPECT_EQ(storedText(savekey::kUserName), "가나다라_마바사");
    EXPECT_EQ(kestrand->getNick(), "가나다라_마바사");
    EXPECT_EQ(kestrand->getFlag(), "zw");
    EXPECT_EQ(audio().music, "RetroSpace.mp3");
}

// Letters that the system font lacks are drawn by other fonts: each shows as itself, not as the empty box of a letter
// that no font has.
TEST_F(FirstRun, ShowsEachLetterOfANameAsItIsTyped) {
    launch();
    // A private use character stands in for a letter that no font has, and its picture is what the
    // others are compared with.
    typeName("\uE000");
    auto& field = *screen::find<TextField>();
    const std::vector<Color> box = pictureOf(field);
    for (const std::string letter :
         {"Å", "ã", "Č", "Ş", "Ğ", "ř", "ż", "ń", "ő", "Ж", "Ω", "א", "ب", "ก", "张", "ệ", "한"}) {
        // Emptied each time, so that the field holds a single letter, as it did when the box was
        // taken.
        field.setText("");
        type(letter);
        EXPECT_NE(pictureOf(field), box) << letter;
    }
    field.setText("");
    type("ÅãČŞĞřżń");
    screenshot("first-run-typing-latin");
    field.setText("");
    type("őЖΩאبก张ệ");
    screenshot("first-run-typing-other-scripts");
}

TEST_F(FirstRun, TakesTouchesWhereTheFormHasSlidTo) {
    launch();
    typeName("Ann");
    // The centre is asked for again because typing has moved the form; a touch at the old place
    // would prove nothing.
    tap(screen::centreOf(*screen::find<TextField>()));
    EXPECT_TRUE(screen::find<TextField>()->isOpen());

    tapPicture("unknown_flag.png");
    tapPicture("fr.png");
    wait(0.4F);
    EXPECT_EQ(screen::centreOf(*screen::sprite("fr.png")), (Vec2{190, 50}));
    EXPECT_TRUE(screen::reads("Ann"));
}

TEST_F(FirstRun, RemembersAFlagButStillWantsANameAndQuitsOnTheBackKey) {
    NSDefault::setCountry("kr");
    launch();
    EXPECT_TRUE(screen::shows("kr.png"));
    // With the flag already stored, the missing name is the one thing left to complain of.
    pressOk();
    EXPECT_TRUE(screen::reads(english("nick_length")));
    pressBackKey();
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(FirstRun, StoresOnlyNamesOfOneToEightUtf16Units) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // The first six are refused: nothing, nine units, nine syllables, seven digits with an emoji
    // of two units, a UTF-8 sequence broken off, and a lone surrogate. Six digits and the emoji
    // make eight and pass. In the last two each reserved mark turns into one underscore.
    for (const Case& c : {
             Case{"", ""},
             Case{"123456789", ""},
             Case{"가나다라마바사아자", ""},
             Case{"1234567😀", ""},
             Case{"ab\xC3", ""},
             Case{"\xED\xA0\x80", ""},
             Case{"123456😀", "123456😀"},
             Case{"가나다라마바사아", "가나다라마바사아"},
             Case{R"("&'/;=?\)", "________"},
             Case{"abc|def", "abc_def"},
         }) {
        // Cleared for each case, or a refused name would seem stored when the one before it was.
        NSDefault::setUserName("");
        // An empty second column stands for a refusal, so it also tells what storeName must
        // return.
        EXPECT_EQ(storeName(c.typed), *c.stored != '\0') << c.typed;
        EXPECT_EQ(storedText(savekey::kUserName), c.stored);
    }
}

// Every character of the table is deleted whole, the save holds what the field showed, and the length of a name takes
// or refuses each whole too.
class FirstRunCharacter : public FirstRun, public testing::WithParamInterface<WholeCharacter> {};

TEST_P(FirstRunCharacter, IsDeletedWholeByBackspaceAndStoredAsShown) {
    const std::string character(GetParam().text);
    NSDefault::setCountry("kr");
    launch();
    typeName(character + character);
    // One key press must take off one whole character, however many bytes or units it has; a part
    // left behind would differ from the single character expected.
    Keyboard::get().receiver()->backspace();
    EXPECT_EQ(screen::find<TextField>()->text(), character);

    pressOk();
    ASSERT_TRUE(runUntil([] { return screen::shows("main_start.png"); }));
    EXPECT_EQ(storedText(savekey::kUserName), character);
    EXPECT_EQ(kestrand->getNick(), character);
}

TEST_P(FirstRunCharacter, CountsTowardsTheLengthOfANameWhole) {
    const std::string_view character = GetParam().text;
    // As many whole copies as fit into eight units. A character of three units gives two copies,
    // six units, and one more copy makes nine, which is too long.
    const std::string longest = repeated(character, 8 / GetParam().utf16Units);
    EXPECT_TRUE(storeName(longest));
    EXPECT_EQ(storedText(savekey::kUserName), longest);
    // Refused whole, not cut to what fits.
    NSDefault::setUserName("");
    EXPECT_FALSE(storeName(longest + std::string(character)));
    EXPECT_EQ(storedText(savekey::kUserName), "");
}

INSTANTIATE_TEST_SUITE_P(Table, FirstRunCharacter, testing::ValuesIn(kWholeCharacters),
                         [](const testing::TestParamInfo<WholeCharacter>& each) {
                             std::string name = each.param.label;
                             // GoogleTest does not allow spaces or punctuation in these names.
                             // Labels must still differ once those are gone, since each name may
                             // occur only once.
                             std::erase_if(name,
                                           [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; });
                             return name;
                         });
