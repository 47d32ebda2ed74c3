/*
 * Plays archery rounds with a chosen score and checks the results panel that follows: ranking,
 * records, medals, experience and the marker on its bar. endRound adds the score straight to the
 * running event and returns to the hub, and finishRound also waits for the panel. The ranking
 * comes from the server's getscores answer, which tests alter or make fail before the round ends.
 * Rounds of one test share a save, so medals and records carry over from one to the next. The play
 * time test at the end needs no game.
 */
#include "events/records/PlayRecords.h"
#include "events/records/RecordStore.h"
#include "fixture/GameTest.h"
#include "results/rankings/RankingRows.h"
#include "shell/common/Messages.h"
#include "shell/navigation/HubEntry.h"

using namespace engine;
using testing::ElementsAre;

class GameOverScreen : public GameTest {
protected:
    // Stops short of waiting for the panel, so that a test whose getscores request fails can look
    // at the retry message instead.
    void endRound(int score, const std::vector<std::string>& items = {}) {
        enterRound(gamecode::kArchery, items);
        acplay->addScore(score);
        enterHubAfterRound();
        step(2);
    }

    void finishRound(int score, const std::vector<std::string>& items = {}) {
        endRound(score, items);
        awaitGameOver();
    }

    static float markerX() { return screen::sprite("gameover_me.png")->position().x; }
};

TEST_F(GameOverScreen, RanksTheRoundAmongTheRivalsAndJudgesItAgainstTheRecords) {
    server().useDemoContent();
    server().fail("getrequests");
    NSDefault::setUserName("가나다라마바사아");
    NSDefault::setCountry("kr");
    openHub();

    finishRound(1234567);
    wait(2.5F);
    screenshot("results-best");
    EXPECT_EQ(screen::textsIn("rankscore.fnt").size(), 10U);
    // The score beats every rival, so it heads the ranking, and the player's name is drawn in red.
    EXPECT_EQ(screen::textsIn("rankscore.fnt").front(), "1234567");
    EXPECT_EQ(screen::label("가나다라마바사아")->color(), (Color{255, 0, 0}));
    EXPECT_TRUE(screen::shows("gameover_max.png"));
    EXPECT_TRUE(screen::shows("main_gold.png"));
    EXPECT_EQ(storedInt("AC_MAXSCORE"), 1234567);

    finishRound(10);
    wait(2.5F);
    screenshot("results-last");
    EXPECT_EQ(screen::textsIn("rankscore.fnt").back(), "10");
    EXPECT_TRUE(screen::shows("gameover_myscore.png"));
    // Both records still show the first round's score. The one gold medal is also from that round,
    // and a place in the last row earns no top-ten medal.
    EXPECT_THAT(screen::textsIn("gameover_score1.fnt"), ElementsAre("1234567", "1234567"));
    EXPECT_EQ(storedInt(savekey::kGoldMedals), 1);
    EXPECT_EQ(storedInt(savekey::kTop10Medals, 0), 0);

    // In a new week the weekly best starts afresh, so 10 counts as a weekly record though it is
    // far below 1234567.
    ++playInfo->week;
    finishRound(10);
    EXPECT_TRUE(screen::shows("gameover_weekly.png"));
    EXPECT_EQ(storedInt("AC_WMAXSCORE"), 10);
}

// The marker runs from x 27 to 246 by rank / players: 2 of 4 is 27 + 219 * 0.5 = 136.5, and 11 of
// 220 is 5%, at 37.95. No players, or a rank beyond their number, ends at 100%, and a negative
// rank at 0%.
TEST_F(GameOverScreen, GivesMedalsByRankAndKeepsTheMarkerOnItsBar) {
    struct Case {
        int rank, players;
        const char* medalKey;
        int medals;
        float x;
        const char* label;
    };
    openHub();
    // The cases build on each other: ranks 4 and 10 each add a top-ten medal, so the count is 2 by
    // then, and rank 11 leaves it there. A rank below 1 earns no gold medal.
    for (const Case& c :
         {Case{2, 4, savekey::kSilverMedals, 1, 136.5F, "50%"}, Case{3, 3, savekey::kCopperMedals, 1, 246, "100%"},
          Case{4, 0, savekey::kTop10Medals, 1, 246, "100%"}, Case{10, 5, savekey::kTop10Medals, 2, 246, "100%"},
          Case{11, 220, savekey::kTop10Medals, 2, 37.95F, "5%"}, Case{INT_MIN, 9, savekey::kGoldMedals, 0, 27, "0%"}}) {
        server().tamper("getscores", [c](JsonBox::Object& answer) {
            answer["myrank"] = c.rank;
            answer["alluser"] = c.players;
        });
        finishRound(100);
        wait(2);
        EXPECT_EQ(storedInt(c.medalKey, 0), c.medals) << c.rank;
        EXPECT_NEAR(markerX(), c.x, 0.01F) << c.rank;
        EXPECT_THAT(screen::textsIn("reachvalue.fnt"), ElementsAre(c.label));
    }
}

TEST_F(GameOverScreen, AwardsExperienceAndOneHeartForALevel) {
    // A score of 9999 earns nothing, 100000 earns 5, and 50000 earns 6 when doubled, against 3 in
    // the retry test below. A new level adds one heart, 3 to 4, but 5 hearts stay 5. Experience at
    // INT_MAX stays there instead of overflowing, and brings no level.
    struct Case {
        int exp, hearts, score;
        bool doubled;
        int expAfter, heartsAfter;
        bool levelUp;
    };
    openHub();
    for (const Case& c : {Case{1000, 3, 9999, false, 1000, 3, false}, Case{1000, 3, 100000, false, 1005, 3, false},
                          Case{1000, 3, 50000, true, 1006, 3, false}, Case{4, 3, 1000000, false, 9, 4, true},
                          Case{14, 3, 1000000, true, 34, 4, true}, Case{4, 5, 10000, false, 5, 5, true},
                          Case{INT_MAX, 3, 1000000, true, INT_MAX, 3, false}}) {
        saveData->setKeyValue(savekey::kExp, c.exp);
        saveData->setKeyValue(savekey::kHearts, c.hearts);
        // Starts the heart timer at the present, so that a heart gained here comes from the level
        // and not from time gone by.
        saveData->setKeyValue(savekey::kHeartBaseTime, playInfo->serverTime_s());
        finishRound(c.score, c.doubled ? std::vector<std::string>{item::kExp} : std::vector<std::string>{});
        EXPECT_EQ(storedInt(savekey::kExp), c.expAfter);
        EXPECT_EQ(storedInt(savekey::kHearts), c.heartsAfter);
        EXPECT_EQ(screen::shows("expx2.png"), c.doubled);
        EXPECT_EQ(screen::shows("levelup.png"), c.levelUp);
        if (c.doubled && c.levelUp) {
            wait(0.4F);
            screenshot("results-level-up");
        }
    }
}

TEST_F(GameOverScreen, WaitsForARetryAndThenCountsTheRoundOnce) {
    openHub();
    server().fail("getscores");
    endRound(50000);
    for (int attempt = 0; attempt < 2; ++attempt) {
        wait(1);
        ASSERT_TRUE(screen::reads(message::kScoreNotReported));
        EXPECT_FALSE(screen::shows("gameover_back.png"));
        screenshot("results-retry");
        // The first request and the first retry both fail. The server is mended before the second
        // tap, so the third request gets through.
        if (attempt == 1) {
            server().mend("getscores");
        }
        tapText("RETRY");
    }
    awaitGameOver();
    EXPECT_THAT(screen::textsIn("rankscore.fnt"), ElementsAre("50000"));
    // Three requests were made for one round, yet experience and medal are given once.
    EXPECT_EQ(storedInt(savekey::kExp), 3);
    EXPECT_EQ(storedInt(savekey::kGoldMedals), 1);
}

TEST_F(GameOverScreen, DrawsTenRowsOfWhateverTheServerSends) {
    openHub();
    server().tamper("getscores", [](JsonBox::Object& answer) {
        JsonBox::Array rows{7, "row",
                            JsonBox::Object{{"score", -1e300}, {"rank", "x"}, {"flag", "../x"}, {"playtime", INT_MIN}}};
        // Fills the list up to ten with null values, then adds the server's own first row as the
        // eleventh.
        rows.resize(10);
        rows.push_back(answer["list"].getArray().front());
        answer["list"] = rows;
    });
    finishRound(500);
    EXPECT_EQ(screen::textsIn("rankscore.fnt").size(), 10U);
    EXPECT_THAT(screen::textsIn("gameover_score2.fnt"), ElementsAre("0")) << "an eleventh row is not seen";
}

TEST(PlayTime, ReadsAsMinutesThenHoursThenInfinity) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Hours are rounded down: 363599 seconds are one short of 101 hours and read as 100. From 101
    // hours on the text is "inf". Minutes and seconds below ten are padded with a space.
    for (const Case& c : {Case{65, " 1' 5\""}, Case{3599, "59'59\""}, Case{3600, "1 hr"}, Case{7200, "2 hrs"},
                          Case{363599, "100 hrs"}, Case{363600, "inf"}}) {
        EXPECT_EQ(playTimeText(c.seconds), c.text);
    }
}
