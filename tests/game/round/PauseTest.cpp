/*
 * Pauses an archery round and tries each way out of the pause: continuing, restarting and going
 * home. The checks cover what must stand still meanwhile and what a restart costs in gold and
 * hearts, with the server reachable, down or ahead in time. The pause opens by its button or when
 * the game comes back from the background.
 */
#include "game/archery/ArcheryTest.h"
#include "shell/common/Messages.h"
#include "support/SaveWrites.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Pause : public ArcheryTest {
protected:
    Pause() { saveData->createJSON(); }

    void pauseAndTap(const std::string& button) {
        tapPicture("ui_stop.png");
        tapPicture(button);
    }
    // The ready sign marks a new round. A false result after the wait also serves as proof that no
    // restart took place.
    bool runToNewRound() {
        return runUntil([] { return screen::shows("ready.png"); }, 30);
    }
};

TEST_F(Pause, HoldsTheRoundAndItsTouchesUntilItIsContinued) {
    startRound();
    shoot({10});
    tapPicture("ui_stop.png");
    // Taken once the pause is open, so that the clock and the score are among the texts that must
    // not change.
    const std::vector<std::string> texts = screen::texts();
    drag({60, 200}, {60, 40});
    wait(5);
    screenshot("round-paused");
    EXPECT_EQ(screen::texts(), texts);
    // The one pull is from the shot before the pause, so the drag never reached the bow.
    EXPECT_EQ(audio().timesPlayed("SE_pull.wav"), 1);

    tapPicture("stop_continue.png");
    shoot({10});
    EXPECT_EQ(acplay->score, 4000 + 6000);
}

TEST_F(Pause, OpensOnceWhenTheFocusIsLostAndOutlastsItsReturn) {
    startRound();
    // Losing the focus again while paused must not stack a second panel on the first.
    for (int times = 0; times < 2; ++times) {
        goToBackground();
        comeToForeground();
    }
    wait(5);
    EXPECT_EQ(screen::sprites("stop_back.png").size(), 1U);
    EXPECT_EQ(textIn("time1.fnt"), "60");
    tapPicture("stop_continue.png");
    wait(4);
    // The clock runs 1.25 of its seconds for each real one, so 4 seconds take 5 off the 60.
    EXPECT_EQ(textIn("time1.fnt"), "55");
}

TEST_F(Pause, RestartsWithTheSameItemsAtTheSalePriceAndAHeart) {
    // Exactly the price of one restart with these two items, which leaves 0 gold.
    saveData->setKeyValue(savekey::kGold, 1400);
    saveData->setKeyValue(savekey::kExp, 100000);
    startRound({"exp", "time"});
    shoot({10});
    pauseAndTap("stop_restart.png");
    ASSERT_TRUE(runToNewRound());
    EXPECT_TRUE(screen::shows("item_exp1_1.png") && screen::shows("item_time1_1.png"));
    EXPECT_EQ(acplay->score, 0);
    EXPECT_EQ(acplay->combo, 0);
    EXPECT_EQ(storedInt(savekey::kGold), 0);
    EXPECT_EQ(storedInt(savekey::kHearts), 4);
    EXPECT_EQ(storedInt(savekey::kHeartBaseTime), clock().wallSeconds());
    // The request for the items is seen by the server only after a further frame.
    step();
    EXPECT_THAT(server().logged("useitem"), ElementsAre("exp/time/"));

    // The new round is the running game, and now the gold is short.
    goToBackground();
    comeToForeground();
    tapPicture("stop_restart.png");
    EXPECT_TRUE(screen::reads(english("require_coin")));
    tapText("OK");
    tapPicture("stop_continue.png");
    shoot({10});
    // The refused restart has taken no heart, and the round could be continued after the alert.
    EXPECT_EQ(storedInt(savekey::kHearts), 4);
}

TEST_F(Pause, StartsTheHeartTimerOfARestartOnTheServersClock) {
    constexpr int kServerAhead = 5000;
    server().setClockAhead(kServerAhead);
    startRound();
    pauseAndTap("stop_restart.png");
    ASSERT_TRUE(runToNewRound());
    EXPECT_EQ(storedInt(savekey::kHearts), 4);
    // The timer has to start from the server's time, 5000 seconds ahead here, and not from the
    // device's. One second of difference is allowed.
    EXPECT_NEAR(storedInt(savekey::kHeartBaseTime), clock().wallSeconds() + kServerAhead, 1);
}

TEST_F(Pause, RestartsWithoutHeartsOnlyDuringTheFreePlay) {
    startRound();
    // Set after the round has begun, so that only the restart lacks a heart.
    saveData->setKeyValue(savekey::kHearts, 0);
    pauseAndTap("stop_restart_disable.png");
    screenshot("round-paused-no-hearts");
    EXPECT_FALSE(runToNewRound());
    tapPicture("stop_continue.png");

    // With the free play on, the restart goes ahead at 0 hearts. Nothing is charged, no item is
    // reported and no money sound is heard.
    saveData->setKeyValue(savekey::kFreeToday, 1);
    pauseAndTap("stop_restart.png");
    ASSERT_TRUE(runToNewRound());
    step();
    EXPECT_EQ(storedInt(savekey::kHearts), 0);
    EXPECT_THAT(server().logged("useitem"), ElementsAre());
    EXPECT_EQ(audio().timesPlayed("usemoney.mp3"), 0);
}

TEST_F(Pause, ChargesAFailedRestartOnlyOnceItsRetrySucceeds) {
    saveData->setKeyValue(savekey::kGold, 5000);
    saveData->setKeyValue(savekey::kHearts, 3);
    saveData->setKeyValue(savekey::kExp, 100000);
    startRound({"exp", "time"});
    server().setDown(true);
    pauseAndTap("stop_restart.png");
    // The fee goes in one write, so that no kill can part the heart from the gold.
    SaveWrites writes(writableFolder());
    for (int attempt = 0; attempt < 2; ++attempt) {
        wait(0.2F);
        ASSERT_TRUE(screen::reads(message::kCouldNotStart));
        screenshot("round-restart-failed");
        EXPECT_EQ(storedInt(savekey::kGold), 5000);
        EXPECT_EQ(storedInt(savekey::kHearts), 3);
        // The server stays down for the first OK and is back before the second, so that the second
        // retry succeeds.
        server().setDown(attempt == 0);
        tapText("OK");
    }
    // 5000 - 1400 = 3600. The writes are counted as soon as the gold has changed, before the new
    // round can add its own.
    ASSERT_TRUE(runUntil([] { return NSDefault::getGold() == 3600; }));
    EXPECT_EQ(writes.count(), 1);
    ASSERT_TRUE(runToNewRound());
    EXPECT_EQ(storedInt(savekey::kGold), 3600);
    EXPECT_EQ(storedInt(savekey::kHearts), 2);
}

TEST_F(Pause, GoesHomeWithTheScoreAndGoldSoFarOnceTheWeekIsKnown) {
    saveData->setKeyValue(savekey::kGold, 0);
    startRound();
    reachFever();
    shoot({9});
    // Kept for the comparison below, because the round is gone by the time the score is sent.
    const int score = acplay->score;
    server().fail("getweek");
    pauseAndTap("stop_home.png");
    wait(0.2F);
    ASSERT_TRUE(screen::reads(message::kBadNetwork));
    screenshot("round-home-failed");
    EXPECT_EQ(playInfo->runningGame, nullptr);

    server().mend("getweek");
    tapText(message::kTryAgain);
    awaitGameOver();
    EXPECT_EQ(server().received("getscores").back()["score"].getInt(), score);
    // The save began with no gold, so the 7 were earned in the round that was left.
    EXPECT_EQ(storedInt(savekey::kGold), 7);
}

TEST_F(Pause, OffersNoRestartInTheTournament) {
    startRound();
    // The round began as plain archery. Changing the code now is enough for the pause to take the
    // tournament's form, with its own home and continue pictures.
    playInfo->gameCode = gamecode::kTournament;
    tapPicture("ui_stop.png");
    screenshot("round-paused-tournament");
    EXPECT_FALSE(screen::shows("stop_restart.png"));
    EXPECT_TRUE(screen::shows("stop_home1.png"));
    tapPicture("stop_continue1.png");
    EXPECT_FALSE(screen::shows("stop_back.png"));
}

}  // namespace
