/*
 * Checks how a ranking is drawn on the three panels that have one: the results, the world records
 * and the tournament's intermission. A test replaces the list in the server's answer, plays or
 * taps its way to the panel, and looks up nodes at the fixed places of that panel's grid.
 * expectRows compares the content and colour of five known rows, while
 * expectNamesBeforeTheirScores checks the room that long or foreign names take. The replacement
 * has to be set before the panel sends its request.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "events/records/PlayRecords.h"
#include "fixture/GameTest.h"
#include "foundation/widgets/SystemLabel.h"
#include "shell/navigation/HubEntry.h"
#include "support/Texts.h"

using namespace engine;

namespace {

// One entry of the server's list. The flag is the name of a picture without its ending, and isMe
// marks the player's own row, which is drawn in red.
struct Row {
    int rank;
    const char* nick;
    int score;
    const char* flag;
    bool isMe;
};

// The three with medals, the player, and one whose country has no flag.
constexpr std::array kRows{Row{1, "Ann", 900, "kr", false}, Row{2, "Bo", 800, "no", false},
                           Row{3, "Cy", 700, "jp", false}, Row{4, GameTest::kPlayerName, 600, "se", true},
                           Row{5, "Ed", 500, "zz", false}};

constexpr Color kRed{255, 0, 0};
constexpr float kNickSize = 12;

// Keeps only red, green and blue, so that anything else a node's colour carries cannot upset the
// comparisons with kRed and kBlack.
Color inkOf(const Node& node) {
    return {node.color().r, node.color().g, node.color().b};
}

// Each panel of a ranking draws the same rows in its own grid.
class RankingRows : public GameTest {
protected:
    void answerWithTheRows(const std::string& action) {
        // Only the list is replaced, and the rest of the server's answer stays. The playtime of 65
        // seconds is what expectRows looks for as 1' 5".
        server().tamper(action, [](JsonBox::Object& answer) {
            JsonBox::Array list;
            for (const Row& row : kRows) {
                list.emplace_back(JsonBox::Object{{"rank", row.rank},
                                                  {"nick", row.nick},
                                                  {"score", row.score},
                                                  {"playtime", 65},
                                                  {"flag", row.flag},
                                                  {"isme", row.isMe}});
            }
            answer["list"] = list;
        });
    }

    // The second row has the widest score there can be, which leaves its name the least room.
    void answerWithNames(const std::string& action, const std::vector<std::string>& nicks) {
        // The names are copied into the lambda because it runs when the request is answered, after
        // this function has returned.
        server().tamper(action, [nicks](JsonBox::Object& answer) {
            JsonBox::Array list;
            for (std::size_t i = 0; i < nicks.size(); ++i) {
                // Ranks count from 1, and scores fall with them, 999 for the first and 997 for the
                // third. The second alone has INT_MAX. The playtime of 360000 seconds reads as 100
                // hours.
                const int rank = static_cast<int>(i) + 1;
                list.emplace_back(JsonBox::Object{{"rank", rank},
                                                  {"nick", nicks[i]},
                                                  {"score", i == 1 ? 2'147'483'647 : 1000 - rank},
                                                  {"playtime", 360'000},
                                                  {"flag", "kr"},
                                                  {"isme", false}});
            }
            answer["list"] = list;
        });
    }

    // Plays a round whose ranking has these names. Each ends before its score, is no taller than two plain lines, and
    // is cut short where `isCut` says.
    void expectNamesBeforeTheirScores(const std::vector<std::string>& nicks,
                                      const std::function<bool(std::size_t)>& isCut, const std::string& picture) {
        answerWithNames("getscores", nicks);
        openHub();
        enterRound(gamecode::kArchery);
        enterHubAfterRound();
        awaitGameOver();
        screenshot(picture);

        const Sprite* panel = screen::sprite("gameover_back.png");
        ASSERT_NE(panel, nullptr);
        // Measured from a real label of the same size, so the limit follows the font instead of a
        // fixed number.
        const float tallest = 2 * systemLabel("Ann", kNickSize, kBlack)->size().height;
        for (std::size_t i = 0; i < nicks.size(); ++i) {
            // Rows lie 17 apart from 171 downwards, so the tenth is at 171 - 153 = 18.
            const float y = 171 - 17 * static_cast<float>(i);
            // The cast gives null both for an empty place and for a node that is no label, so the
            // check below covers the two.
            const auto* nick = dynamic_cast<Label*>(screen::childAt(*panel, {52, y}));
            const Node* score = screen::childAt(*panel, {220, y});
            ASSERT_NE(nick, nullptr);
            ASSERT_NE(score, nullptr);
            SCOPED_TRACE(nick->text());
            const Rect name = screen::boundsOf(*nick);
            // The right edge of the name may touch the left edge of the score but not pass it.
            EXPECT_LE(name.x + name.width, screen::boundsOf(*score).x);
            EXPECT_LE(name.height, tallest);
            EXPECT_EQ(nick->text().ends_with("..."), isCut(i));
        }
    }

    // Reads each row off the panel at the places of its grid, the columns but the last being the same on all.
    static void expectRows(const std::string& panelPicture, const std::array<float, kRows.size()>& rowY, float timeX) {
        // Panels differ in the height of their rows and in where the time stands, so these are
        // passed in. Rank, flag, name and score are at x 15, 40, 52 and 220 on each.
        const Sprite* panel = screen::sprite(panelPicture);
        ASSERT_NE(panel, nullptr);
        const auto at = [&](float x, float y) { return screen::childAt(*panel, {x, y}); };
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            const Row& row = kRows[i];
            const float y = rowY[i];
            SCOPED_TRACE(row.nick);
            const Color ink = row.isMe ? kRed : kBlack;

            const auto* rank = dynamic_cast<Label*>(at(15, y));
            // The first three have a medal in place of a number, so no label may be found there.
            if (row.rank <= 3) {
                EXPECT_EQ(rank, nullptr);
            } else {
                ASSERT_NE(rank, nullptr);
                EXPECT_EQ(rank->text(), std::to_string(row.rank));
                EXPECT_EQ(inkOf(*rank), ink);
            }

            const auto* flag = dynamic_cast<Sprite*>(at(40, y));
            // The code is wrapped in a string because two plain character pointers would be
            // compared by address.
            if (row.flag == std::string("zz")) {
                EXPECT_EQ(flag, nullptr);
            } else {
                ASSERT_NE(flag, nullptr);
                EXPECT_EQ(flag->picture(), row.flag + std::string(".png"));
                // Flags are drawn a little smaller than their pictures.
                EXPECT_FLOAT_EQ(flag->scale(), 0.9F);
            }

            const auto* nick = dynamic_cast<Label*>(at(52, y));
            ASSERT_NE(nick, nullptr);
            EXPECT_EQ(nick->text(), row.nick);
            // Names are anchored at their left edge, so they line up whatever their length.
            EXPECT_EQ(nick->anchor(), (Vec2{0, 0.5F}));
            EXPECT_EQ(inkOf(*nick), ink);

            const auto* score = dynamic_cast<Label*>(at(220, y));
            ASSERT_NE(score, nullptr);
            EXPECT_EQ(score->text(), std::to_string(row.score));
            // A score is only tested for being red or not, since its usual colour need not be the
            // black of the other columns.
            EXPECT_EQ(inkOf(*score) == kRed, row.isMe);

            const auto* time = dynamic_cast<Label*>(at(timeX, y));
            ASSERT_NE(time, nullptr);
            EXPECT_EQ(time->text(), " 1' 5\"");
            EXPECT_EQ(inkOf(*time), ink);
        }
    }
};

TEST_F(RankingRows, OfTheGameOverPanel) {
    answerWithTheRows("getscores");
    openHub();
    enterRound(gamecode::kArchery);
    enterHubAfterRound();
    awaitGameOver();
    expectRows("gameover_back.png", {171, 154, 137, 120, 103}, 244);
}

// Names come from servers other than ours too, of any length and in any script.
TEST_F(RankingRows, KeepEachNameBeforeItsScore) {
    // Ten names fill the ten rows. The first is short, and the last has a line break that is shown
    // as a space. Those between are too long by width, by their number of characters or by both:
    // the A with 9999 accents is a single letter, yet it is cut too.
    const std::vector<std::string> nicks{"Ann",
                                         std::string(96, 'W'),
                                         repeated("한", 32),
                                         repeated("e\u0301", 32),
                                         repeated("\u05E9", 48),
                                         repeated("\u0633", 48),
                                         std::string(10'000, 'x'),
                                         "A" + repeated("\u0301", 9'999),
                                         repeated("가", 10'000),
                                         "Two\nlines"};
    expectNamesBeforeTheirScores(
        nicks, [&](std::size_t row) { return row > 0 && row < nicks.size() - 1; }, "rankings-long-names");
    EXPECT_TRUE(screen::reads("Ann"));
    EXPECT_TRUE(screen::reads("Two lines"));
}

// Letters that the system font lacks are drawn by other fonts, and such a name is measured and cut in them.
TEST_F(RankingRows, KeepNamesInTheirOwnLettersWholeWhereTheyFit) {
    // Two of the ten are too long, the forty letters in row 1, beside the widest score, and the
    // forty in row 9. The others must stay whole, whatever their script and direction.
    const std::vector<std::string> nicks{"Åsa Öberg",      repeated("Ğ", 40), "Štefan Čapek", "João Conceição",
                                         "Nguyễn Thị Ánh", "علي محمد",        "שרה כהן",      "สมชาย ใจดี",
                                         "张伟",           repeated("张", 40)};
    expectNamesBeforeTheirScores(
        nicks, [&](std::size_t row) { return row == 1 || row == nicks.size() - 1; }, "rankings-names-in-many-scripts");
}

TEST_F(RankingRows, OfTheWorldRecords) {
    answerWithTheRows("getmaxscores");
    openHub();
    tapPicture("main_start.png");
    wait(0.7F);
    // The place of the record button on the page that is showing, given in the panel's own
    // coordinates.
    tap(screen::sprite("gameselect_back.png")->worldPoint({228, 199}));
    wait(0.7F);
    expectRows("worldrecord_back.png", {200, 183, 166, 149, 132}, 244);
}

TEST_F(RankingRows, OfTheTournamentsIntermission) {
    answerWithTheRows("getscores");
    openHub();
    startFromHub(gamecode::kTournament);
    // The intermission follows the tournament's first event, so that has to run to its end before
    // the panel can be read.
    ASSERT_TRUE(runUntil([] { return playInfo->runningGame == nullptr; }, 60 * 60));
    wait(1);
    // This grid is wider than the others, 18 between rows except the last two, which are 17 apart,
    // and its times stand at 240 instead of 244.
    expectRows("tornavel_round_back.png", {185, 167, 149, 131, 114}, 240);
}

}  // namespace
