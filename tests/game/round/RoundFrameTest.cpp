/*
 * Checks what surrounds the play of an event: the opening signs, the clock, the score counter and
 * the wait for the week's number at the end. Archery stands in for the events, started either by
 * enterRound, which shows the opening, or by startRound, which leaves the clock ready to be
 * measured. Times are checked in frames, 60 to a second.
 */
#include "game/archery/ArcheryTest.h"
#include "services/server/Kestrand.h"

using namespace engine;

namespace {

using RoundFrame = ArcheryTest;

// A node drawn later lies on top. The front is looked for first, and the back is taken to be on
// the screen.
bool isDrawnOver(const std::string& front, const std::string& back) {
    return screen::shows(front) && screen::drawnAt(screen::sprite(front)) > screen::drawnAt(screen::sprite(back));
}

TEST_F(RoundFrame, OpensWithTheItemsInARowAndHoldsTheClockUntilGo) {
    enterRound(gamecode::kArchery, {"time", "item2", "exp"});
    wait(0.7F);
    screenshot("round-ready");
    float x = 180;
    // Icons keep an order of their own, not that of the list passed in, and stand 60 apart at x
    // 180, 240 and 300.
    for (const char* icon : {"item_exp1_1.png", "item_vibration1_1.png", "item_time1_1.png"}) {
        ASSERT_TRUE(screen::shows(icon));
        EXPECT_EQ(screen::sprite(icon)->position(), (Vec2{x, 120}));
        x += 60;
    }
    EXPECT_TRUE(screen::shows("ready.png"));
    EXPECT_EQ(audio().music, "hotshots.mp3");
    wait(0.5F);
    screenshot("round-go");
    EXPECT_TRUE(screen::shows("go.png"));
    wait(0.4F);
    EXPECT_EQ(textIn("time1.fnt"), "60");
    EXPECT_FALSE(screen::shows("go.png"));
    EXPECT_FALSE(screen::shows("item_exp1_1.png"));
}

TEST_F(RoundFrame, CountsSixtyDownInTheEventsOwnSecondsAndHurriesForTheLastTen) {
    startRound();
    // Sixty on the clock last 48 real seconds, so 24 of them take off 30.
    wait(24);
    EXPECT_EQ(textIn("time1.fnt"), "30");
    // Hurrying starts 10 real seconds before the end, at 38 of 48, when the clock still has 12.5.
    // The two waits look just before and just after that, at 37.9 and 38.1.
    wait(13.9F);
    EXPECT_TRUE(screen::shows("ui_time1.png"));
    wait(0.2F);
    EXPECT_FALSE(screen::shows("ui_time1.png"));
    EXPECT_TRUE(screen::shows("ui_time2.png"));
    screenshot("round-hurry");
    EXPECT_NEAR(runToTimeOver(), 9.9 * 60, 2);
    EXPECT_EQ(textIn("time1.fnt"), "0");
    EXPECT_EQ(audio().timesPlayed("hurryup.mp3"), 1);
    EXPECT_EQ(audio().timesPlayed("bonustime.mp3"), 0);
}

TEST_F(RoundFrame, LastsATenthLongerWithTheTimeItem) {
    startRound({"time"});
    // The item adds a tenth of 48, which is 4.8 seconds. At 48.2 the usual time is over, the clock
    // has no text, and 52.8 - 48.2 = 4.6 seconds remain.
    wait(48.2F);
    screenshot("round-bonus-time");
    EXPECT_TRUE(screen::shows("ui_time3.png"));
    EXPECT_FALSE(screen::shows("ui_time2.png"));
    EXPECT_EQ(textIn("time1.fnt"), "");
    EXPECT_NEAR(runToTimeOver(), 4.6 * 60, 2);
    EXPECT_EQ(audio().timesPlayed("bonustime.mp3"), 1);
}

TEST_F(RoundFrame, IsShorterInTheTournament) {
    startRound({"time"});
    playInfo->gameCode = gamecode::kTournament;
    BASETIME = 30;
    playInfo->initGameAndStart(gamecode::kArchery);
    step(2);
    EXPECT_EQ(textIn("time1.fnt"), "30");
    // The opening takes 1.5 seconds, the thirty on the clock last 25, and the time item adds a
    // tenth of that, 2.5.
    EXPECT_NEAR(runToTimeOver(), (1.5 + 25 + 2.5) * 60, 3);
}

TEST_F(RoundFrame, CountsTheScoreUpWithoutPassingIt) {
    startRound();
    acplay->addScore(3000);
    // The counter is still short of 3000 after 52 frames, reaches it on the next and then has to
    // stay there.
    step(52);
    EXPECT_LT(std::stoi(textIn("uiscore.fnt")), 3000);
    for (int frame = 0; frame < 3; ++frame) {
        step();
        EXPECT_EQ(textIn("uiscore.fnt"), "3000");
    }
}

TEST_F(RoundFrame, RetriesAFailedWeekRequestWithScoreAndGoldIntact) {
    startRound();
    reachFever();
    shoot({10});
    const int score = acplay->score;
    const int gold = storedInt(savekey::kGold);
    // Forgets the week, so that the end of the round has to ask the server for it.
    playInfo->week = -1;
    server().fail("getweek");
    runToTimeOver();
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(runUntil([] { return screen::reads(english("netfail")); }));
        screenshot("round-week-failed");
        EXPECT_EQ(playInfo->week, -1);
        if (attempt == 1) {
            server().mend("getweek");
        }
        tapText(english("retrying"));
    }
    awaitGameOver();
    EXPECT_EQ(playInfo->week, server().answered("getweek").back()["week"].getInt());
    // Despite the failed attempts the score is sent once and unchanged, and the gold is not paid
    // again.
    ASSERT_EQ(server().received("getscores").size(), 1U);
    EXPECT_EQ(server().received("getscores").front()["score"].getInt(), score);
    EXPECT_EQ(storedInt(savekey::kGold), gold);
}

TEST_F(RoundFrame, CanBePausedAndLeftWhileItWaitsForTheWeek) {
    startRound();
    runToTimeOver();
    server().setHolding(true);
    // The held request shows that the round is over and waiting for its answer, which is when the
    // pause has to open.
    ASSERT_TRUE(runUntil([] { return kestrand->hasPendingCommands(); }));
    goToBackground();
    comeToForeground();
    screenshot("round-paused-at-time-over");
    EXPECT_TRUE(isDrawnOver("stop_back.png", "timeover.png"));

    // An alert comes above even that, and takes the touches.
    saveData->setKeyValue(savekey::kHearts, 0);
    tapPicture("stop_restart.png");
    screenshot("round-alert-over-pause");
    EXPECT_TRUE(isDrawnOver("alert.png", "stop_continue.png"));
    tapText("OK");
    // With a heart back, the same button now restarts the round.
    saveData->setKeyValue(savekey::kHearts, 1);

    tapPicture("stop_restart.png");
    step(2);
    // The answer meant for the old round arrives after the restart and must not end the new one,
    // which is still at its opening signs.
    server().setHolding(false);
    wait(1);
    EXPECT_TRUE(screen::shows("ready.png") || screen::shows("go.png"));
}

}  // namespace
