#include <array>

#include "engine/ui/Label.h"
#include "events/records/PlayRecords.h"
#include "fixture/GameTest.h"
#include "shell/navigation/HubEntry.h"

using namespace engine;

namespace {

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

Color inkOf(const Node& node) {
    return {node.color().r, node.color().g, node.color().b};
}

// Each panel of a ranking draws the same rows in its own grid.
class RankingRows : public GameTest {
protected:
    void answerWithTheRows(const std::string& action) {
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

    // Reads each row off the panel at the places of its grid, the columns but the last being the same on all.
    static void expectRows(const std::string& panelPicture, const std::array<float, kRows.size()>& rowY, float timeX) {
        const Sprite* panel = screen::sprite(panelPicture);
        ASSERT_NE(panel, nullptr);
        const auto at = [&](float x, float y) { return screen::childAt(*panel, {x, y}); };
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            const Row& row = kRows[i];
            const float y = rowY[i];
            SCOPED_TRACE(row.nick);
            const Color ink = row.isMe ? kRed : kBlack;

            const auto* rank = dynamic_cast<Label*>(at(15, y));
            if (row.rank <= 3) {
                EXPECT_EQ(rank, nullptr);
            } else {
                ASSERT_NE(rank, nullptr);
                EXPECT_EQ(rank->text(), std::to_string(row.rank));
                EXPECT_EQ(inkOf(*rank), ink);
            }

            const auto* flag = dynamic_cast<Sprite*>(at(40, y));
            if (row.flag == std::string("zz")) {
                EXPECT_EQ(flag, nullptr);
            } else {
                ASSERT_NE(flag, nullptr);
                EXPECT_EQ(flag->picture(), row.flag + std::string(".png"));
                EXPECT_FLOAT_EQ(flag->scale(), 0.9F);
            }

            const auto* nick = dynamic_cast<Label*>(at(52, y));
            ASSERT_NE(nick, nullptr);
            EXPECT_EQ(nick->text(), row.nick);
            EXPECT_EQ(nick->anchor(), (Vec2{0, 0.5F}));
            EXPECT_EQ(inkOf(*nick), ink);

            const auto* score = dynamic_cast<Label*>(at(220, y));
            ASSERT_NE(score, nullptr);
            EXPECT_EQ(score->text(), std::to_string(row.score));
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

TEST_F(RankingRows, OfTheWorldRecords) {
    answerWithTheRows("getmaxscores");
    openHub();
    tapPicture("main_start.png");
    wait(0.7F);
    tap(screen::sprite("gameselect_back.png")->worldPoint({228, 199}));
    wait(0.7F);
    expectRows("worldrecord_back.png", {200, 183, 166, 149, 132}, 244);
}

TEST_F(RankingRows, OfTheTournamentsIntermission) {
    answerWithTheRows("getscores");
    openHub();
    startFromHub(gamecode::kTournament);
    ASSERT_TRUE(runUntil([] { return playInfo->runningGame == nullptr; }, 60 * 60));
    wait(1);
    expectRows("tornavel_round_back.png", {185, 167, 149, 131, 114}, 240);
}

}  // namespace
