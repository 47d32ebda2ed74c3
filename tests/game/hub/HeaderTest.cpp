/*
 * Covers the hub's header: the player's amounts, the timed refill of hearts, the end of free play,
 * synchronising with the server's clock and the back key. Tests write saved values, set the
 * server's timestamp answer or move the manual clock, and then let a frame run so that the header
 * acts on them. leaveAndReturn() makes the hub ask for the time again, so a new answer must be set
 * before it is called. Time read through hub().getCurrentTime_s() follows the server's last proper
 * answer and runs on with the device's clock in between.
 */
#include <climits>

#include "engine/scene/ProgressBar.h"
#include "game/hub/HubTest.h"
#include "services/net/Workers.h"
#include "shell/state/Purse.h"

using namespace engine;
using namespace testing;

namespace {

class Header : public HubTest {
protected:
    // The hearts' text comes first in this font, before the level and the experience. Below five
    // hearts it is the countdown to the next one, from five on it is the number owned.
    static std::string heartLabel() { return screen::textsIn("main2.fnt").front(); }

    void leaveAndReturn() {
        goToBackground();
        comeToForeground();
        step();
    }
};

TEST_F(Header, ShowsWhatThePlayerOwnsAndRefillsTheExperienceBar) {
    saveData->setKeyValue(savekey::kRuby, 42);
    saveData->setKeyValue(savekey::kGold, 123456);
    saveData->setKeyValue(savekey::kHearts, 12);
    saveData->setKeyValue(savekey::kExp, 25);
    openHub();
    EXPECT_THAT(screen::textsIn("main1.fnt"), ElementsAre("42", "123456"));
    EXPECT_THAT(screen::textsIn("main2.fnt"), ElementsAre("12", "3", "66%"));
    // Twelve hearts are owned, but the row of icons ends at five; the label carries the full
    // number.
    EXPECT_EQ(heartsShown(), 5);
    screenshot("hub-header");

    saveData->setKeyValue(savekey::kExp, 40);
    hub().refreshEXP();
    const auto* bar = dynamic_cast<ProgressBar*>(screen::sprite("main_level.png"));
    // The refill starts from an empty bar and needs time to run, hence 0 before settle() and 50
    // after it.
    EXPECT_EQ(bar->percentage(), 0);
    settle();
    EXPECT_EQ(bar->percentage(), 50);
    EXPECT_THAT(screen::textsIn("main2.fnt"), ElementsAre("12", "4", "50%"));
}

TEST_F(Header, GivesOneHeartPerTenMinutesUpToFive) {
    struct Case {
        int hearts, secondsAway, expected;
        const char* label;
    };
    openHub();
    // After 1300 s two hearts are due and 100 s are left over, so the next is 500 s away, or
    // 08:20. The refill stops at five, so 4 hearts become 5 and not 6, but it takes nothing from a
    // player who has 6.
    for (const Case& c :
         {Case{2, 540, 2, "01:00"}, Case{2, 541, 2, "00:59"}, Case{2, 599, 2, "00:01"}, Case{2, 600, 3, "10:00"},
          Case{1, 1300, 3, "08:20"}, Case{3, 1300, 5, "5"}, Case{4, 1300, 5, "5"}, Case{6, 1300, 6, "6"}}) {
        SCOPED_TRACE(Message() << c.hearts << " hearts, " << c.secondsAway << " s");
        saveData->setKeyValue(savekey::kHearts, c.hearts);
        saveData->setKeyValue(savekey::kHeartBaseTime, hub().getCurrentTime_s() - c.secondsAway);
        Director::get().frame(0);  // The clock stands still.
        EXPECT_EQ(storedInt(savekey::kHearts), c.expected);
        EXPECT_EQ(heartLabel(), c.label);
    }
}

TEST_F(Header, RefillsOnTheServersClockAndKeepsTheRemainder) {
    saveData->setKeyValue(savekey::kHearts, 1);
    saveData->setKeyValue(savekey::kHeartBaseTime, static_cast<int>(ManualClock::kStart));
    server().setClockAhead(1300);
    openHub();
    EXPECT_EQ(heartsShown(), 3);
    // The base moves on by the two hearts' 1200 s and not up to the present, which keeps the 100 s
    // already waited.
    EXPECT_EQ(storedInt(savekey::kHeartBaseTime), ManualClock::kStart + 1200);
    screenshot("hub-hearts-refilling");

    // The player sets the device a day ahead while away.
    goToBackground();
    clock().advance(86400);
    // The device gains a day and the server's lead shrinks by the same day, so the server's time
    // is unchanged. While its answer is held back, the device's jump must not bring hearts.
    server().setClockAhead(1300 - 86400);
    server().setHolding(true);
    comeToForeground();
    settle();
    server().setHolding(false);
    settle();
    EXPECT_EQ(storedInt(savekey::kHearts), 3);

    // These 500 s complete the 100 s kept from before, which makes the 600 s for the fourth heart.
    clock().advance(500);
    step();
    EXPECT_EQ(heartsShown(), 4);
}

TEST_F(Header, SurvivesAbsurdTimesAndAmounts) {
    // The time elapsed since INT_MIN does not fit an int, and neither a negative count nor a huge
    // refill may end above five hearts.
    saveData->setKeyValue(savekey::kHearts, INT_MIN);
    saveData->setKeyValue(savekey::kHeartBaseTime, INT_MIN);
    saveData->setKeyValue(savekey::kExp, INT_MAX);
    openHub();
    for (const char* timestamp : {"1e30", "-1e30", "\"noon\""}) {
        answerWith("timestamp", std::string(R"({"state": "ok", "timestamp": )") + timestamp + "}");
        leaveAndReturn();
        EXPECT_LE(heartsShown(), 5);
        EXPECT_LE(storedInt(savekey::kHearts), 5);
    }
    EXPECT_THAT(screen::textsIn("main2.fnt"), ElementsAre(_, "100", "0%"));
}

TEST_F(Header, EndsTheFreePlayOnlyOnceTheServerSaysADayHasPassed) {
    constexpr std::int64_t kBought = ManualClock::kStart;
    const auto after = [](std::int64_t seconds) { return std::to_string(kBought + seconds); };
    struct Case {
        std::string timestamp;
        int freeToday;
    };
    openHub();
    // Free play ends when more than 86400 whole seconds have passed. A fraction is cut off, so
    // 86400.5 still counts as the day and 86401.5 does not. Zero, negative, quoted and null times
    // change nothing.
    for (const Case& c : {Case{after(86401), 0}, Case{after(86400), 1}, Case{after(-3600 + 60), 1}, Case{after(-1), 1},
                          Case{"0", 1}, Case{"-5", 1}, Case{'"' + after(86401) + '"', 1}, Case{"null", 1},
                          Case{after(86401) + ".5", 0}, Case{after(86400) + ".5", 1}}) {
        SCOPED_TRACE("timestamp " + c.timestamp);
        saveData->setKeyValue(savekey::kFreeToday, 1);
        saveData->setKeyValue(savekey::kFreeTodayTime, static_cast<int>(kBought));
        answerWith("timestamp", R"({"state": "ok", "timestamp": )" + c.timestamp + "}");
        leaveAndReturn();
        EXPECT_EQ(storedInt(savekey::kFreeToday), c.freeToday);
    }
}

// The time to the next heart is never more than the ten minutes that a heart takes, whatever clock put it further off.
TEST_F(Header, TakesARefillThatWouldStartLaterThanNowAsStartingNow) {
    struct Case {
        const char* label;
        std::int64_t baseAhead;
        double deviceClockChange;
    };
    saveData->setKeyValue(savekey::kHearts, 3);
    saveData->setKeyValue(savekey::kHeartBaseTime, INT_MAX);
    openHub();
    EXPECT_NEAR(storedInt(savekey::kHeartBaseTime), hub().getCurrentTime_s(), 1) << "a base in 2038";
    for (const Case& c : {Case{"a second ahead", 1, 0}, Case{"a day ahead", 86400, 0},
                          Case{"the device set back a day", -100, -86400}}) {
        SCOPED_TRACE(c.label);
        saveData->setKeyValue(savekey::kHearts, 3);
        saveData->setKeyValue(savekey::kHeartBaseTime, hub().getCurrentTime_s() + static_cast<int>(c.baseAhead));
        clock().advance(c.deviceClockChange);
        step();
        EXPECT_EQ(storedInt(savekey::kHeartBaseTime), hub().getCurrentTime_s());
        EXPECT_EQ(heartLabel(), "10:00");
        // A full ten minutes from the corrected base brings exactly one heart.
        clock().advance(600);
        step();
        EXPECT_EQ(storedInt(savekey::kHearts), 4);
    }

    // A round started while the server's clock was in 2038, and then the true time is back.
    answerWith("timestamp", R"({"state": "ok", "timestamp": 2147483647})");
    leaveAndReturn();
    saveData->setKeyValue(savekey::kHearts, 5);
    // Spending a heart at five starts the refill at the present time, which is in 2038 here. Once
    // the true time is back, that base lies far ahead and has to be pulled in.
    purse::useHeart();
    server().mend("timestamp");
    leaveAndReturn();
    EXPECT_EQ(storedInt(savekey::kHeartBaseTime), hub().getCurrentTime_s());
    EXPECT_EQ(heartLabel(), "10:00");

    // An answer without a proper time leaves the clock, and so the refill, as it was.
    for (const char* timestamp : {"null", "\"noon\"", "0", "-5", "1e30"}) {
        SCOPED_TRACE(timestamp);
        saveData->setKeyValue(savekey::kHearts, 3);
        const int base = hub().getCurrentTime_s() - 100;
        saveData->setKeyValue(savekey::kHeartBaseTime, base);
        answerWith("timestamp", std::string(R"({"state": "ok", "timestamp": )") + timestamp + "}");
        leaveAndReturn();
        EXPECT_EQ(storedInt(savekey::kHeartBaseTime), base);
        // With 100 s gone, 500 s or 08:20 remain. Matching the minutes leaves room for the little
        // time the frames take.
        EXPECT_THAT(heartLabel(), StartsWith("08:"));
    }
}

// The device's own clock may be anything: until the server has given a proper time, no heart comes for it.
TEST_F(Header, RefillsNothingUntilTheServerHasGivenAProperTime) {
    answerWith("timestamp", R"({"state": "ok", "timestamp": null})");
    saveData->setKeyValue(savekey::kHearts, 3);
    // 700 s are worth one heart, which is held back until a proper time arrives and then given.
    saveData->setKeyValue(savekey::kHeartBaseTime, static_cast<int>(ManualClock::kStart) - 700);
    openHub();
    EXPECT_EQ(storedInt(savekey::kHearts), 3);

    server().mend("timestamp");
    leaveAndReturn();
    EXPECT_EQ(storedInt(savekey::kHearts), 4);
}

TEST_F(Header, BlocksTheHubWhileItSynchronisesAndClearsUpHoweverThatEnds) {
    openHub();
    server().setHolding(true);
    leaveAndReturn();
    EXPECT_TRUE(isBlocked());
    EXPECT_TRUE(isAt("loading.png", {240, 150}));
    screenshot("hub-synchronising");

    // A second absence begins while the first request is still held. The held ones then fail, and
    // with the workers stopped the last return fails as well, yet the block must lift and a single
    // alert remain.
    leaveAndReturn();
    server().setDown(true);
    server().setHolding(false);
    step();
    workers::stop();
    leaveAndReturn();
    EXPECT_FALSE(isBlocked());
    EXPECT_FALSE(screen::shows("loading.png"));
    EXPECT_THAT(screen::sprites("alert.png"), SizeIs(1));
}

TEST_F(Header, StillSynchronisesAfterTheFlagPickerHasCoveredTheHub) {
    openHub();
    tapAndSettle("main_option.png");
    tapAndSettle("se.png");
    ASSERT_EQ(playInfo->header, nullptr);
    tapAndSettle("ad.png");

    leaveAndReturn();
    // One request belongs to the entry and one to the return, although the header was gone for a
    // while.
    EXPECT_THAT(server().received("timestamp"), SizeIs(2));
    EXPECT_THAT(server().received("getflagranks"), SizeIs(1)) << "the entry is not repeated";
}

TEST_F(Header, QuitsOnASecondBackPressWithinTwoSeconds) {
    openHub();
    pressBackKey();
    // After 2.1 s the hint has gone and the first press is forgotten, so the next press shows the
    // hint again and does not quit.
    wait(2.1F);
    EXPECT_FALSE(screen::shows("pressbackkey.png"));

    pressBackKey();
    wait(1.9F);
    EXPECT_TRUE(screen::shows("pressbackkey.png"));
    EXPECT_FALSE(Director::get().hasEnded());
    screenshot("hub-back-hint");
    pressBackKey();
    EXPECT_TRUE(Director::get().hasEnded());
}

}  // namespace
