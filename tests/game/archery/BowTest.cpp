/*
 * Tests the bow against a second reckoning of its random draws: how the sight drifts, how the wind
 * turns and where the arrow lands. ArcheryBow's tests play rounds through touches, while the last
 * test rolls a bare Wind without a round. GameDraws is started from the round's seed, so the draws
 * here have to come in the same order as the game's.
 */
#include <cstdlib>
#include <set>

#include "events/archery/Wind.h"
#include "fixture/GameDraws.h"
#include "game/archery/ArcheryTest.h"

using namespace engine;

namespace {

using ArcheryBow = ArcheryTest;

// The bow's way of drawing a direction.
int signOf(GameDraws& dice) {
    // Takes a draw even where the value it signs is 0, which keeps the later draws in step.
    return dice.below(2) == 1 ? -1 : 1;
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01F);
    EXPECT_NEAR(actual.y, expected.y, 0.01F);
}

TEST_F(ArcheryBow, ShootsNothingUnlessPulledBelowTheHint) {
    startRound();
    drag({240, 200}, {240, 100});
    drag({240, 200}, {240, 100});
    wait(1);
    EXPECT_TRUE(archery::isBowReady());
    EXPECT_EQ(audio().timesPlayed("SE_pull.wav"), 2);
    EXPECT_EQ(audio().timesPlayed("SE_arrow.wav"), 0);
}

TEST_F(ArcheryBow, FollowsTheFingerTheSwayAndTheWindDrawByDraw) {
    struct Case {
        unsigned short seed;
        std::vector<std::string> items;
        float sway;
        Vec2 finger;
        Vec2 speed;
    };
    // The speeds are the finger's offset from 240, 100 divided by 25 and held within 2: for 245,
    // 90 that is 0.2 and -0.4, and for 20, 105 the -8.8 becomes -2.
    for (const Case& c : {Case{3, {}, 1, {245, 90}, {0.2F, -0.4F}}, Case{3, {"item2"}, 0.9F, {245, 90}, {0.2F, -0.4F}},
                          Case{8, {}, 1, {20, 105}, {-2, 0.2F}}, Case{21, {}, 1, {250, 10}, {0.4F, -2}}}) {
        SCOPED_TRACE(c.seed);
        startRound(c.items, c.seed);
        GameDraws dice(c.seed);
        drawBow();
        moveTo(c.finger);
        int wind = dice.below(5);
        wind *= signOf(dice);
        Vec2 sight{240, 260};
        for (int frame = 0; frame < 130; ++frame) {
            // Compared before the frame runs, so a gust drawn below counts from the next frame on.
            ASSERT_EQ(archery::wind(), wind);
            if (frame % 6 == 0) {
                // below(5) gives 0 to 4, so the sway is -1 to 1 in halves; item2 takes a tenth
                // off.
                sight.y += static_cast<float>(2 - dice.below(5)) * 0.5F * c.sway;
            }
            if (frame % 60 == 0) {
                const int gust = dice.below(2);
                wind += gust * signOf(dice);
            }
            if (frame % 3 == 0) {
                sight += c.speed;
            }
            step();
        }
        expectNear(archery::sight(), sight);

        lift(c.finger);
        step();
        const Sprite* arrow = screen::sprite("aw_arrowPoint.png");
        ASSERT_TRUE(runUntil(archery::isBowReady));
        // Wind moves the landing point 2 points sideways per unit: a wind of -3 lands the arrow 6
        // to the left of the sight.
        expectNear(arrow->position(), sight + Vec2{2 * static_cast<float>(wind), 0});

        ASSERT_EQ(acplay->combo, 0) << "a hit would take a draw for its praise";
        const int shift = dice.below(50);
        wait(0.3F);
        expectNear(archery::sight(), {static_cast<float>(240 + shift * signOf(dice)), 260});
    }
}

TEST_F(ArcheryBow, ShowsTheWindsNumberOnlyWithItsItem) {
    for (const bool bought : {false, true}) {
        startRound(bought ? std::vector<std::string>{"item1"} : std::vector<std::string>{}, 4);
        drawBow();
        wait(0.5F);
        const int wind = archery::wind();
        ASSERT_NE(wind, 0);
        EXPECT_EQ(textIn("windcount.fnt"), bought ? std::to_string(std::abs(wind)) : "");
        const Sprite* head = screen::sprite(wind < 0 ? "aw_windlefthead.png" : "aw_windrighthead.png");
        ASSERT_NE(head, nullptr);
        expectNear(head->position(), {240 + 4.3F * static_cast<float>(wind), 284});
        EXPECT_FALSE(screen::shows(wind < 0 ? "aw_windrighthead.png" : "aw_windlefthead.png"));
        lift(archery::kPad);
    }
    screenshot("archery-drawing");
}

TEST_F(ArcheryBow, TakesNoTouchWhileTheArrowFlies) {
    startRound();
    drawBow();
    wait(0.5F);
    lift(archery::kPad);
    step(8);
    screenshot("archery-flight");
    drag({240, 130}, {240, 60}, 10);
    step(47);
    // Ready on exactly the next frame and not before, which pins the length of the flight. The
    // single pull heard shows that the drag meanwhile was ignored.
    EXPECT_FALSE(archery::isBowReady());
    step();
    EXPECT_TRUE(archery::isBowReady());
    EXPECT_EQ(audio().timesPlayed("SE_pull.wav"), 1);
    EXPECT_EQ(audio().timesPlayed("SE_arrow.wav"), 1);
}

TEST_F(ArcheryBow, IsTakenOverByTheNextFingerAfterACancelledTouch) {
    startRound();
    drawBow();
    wait(0.5F);
    cancel(archery::kPad);
    goToBackground();
    comeToForeground();
    tapPicture("stop_continue.png");
    wait(0.5F);
    EXPECT_EQ(audio().timesPlayed("SE_arrow.wav"), 0);

    press(archery::kPad, 1);
    moveTo({400, 100}, 1);
    step(30);
    // The finger is far enough right for the top speed of 2, applied on every third frame: 30
    // frames make 10 moves, from 240 to 260.
    EXPECT_FLOAT_EQ(archery::sight().x, 260);
    lift({400, 100}, 1);
    ASSERT_TRUE(runUntil(archery::isBowReady));
    shoot({10});
    EXPECT_EQ(acplay->combo, 1);
}

TEST(ArcheryWind, GrowsWithTheGaugeAndTheLengthOfAFeverUpToTwenty) {
    struct Case {
        std::function<void(Wind&)> roll;
        int weakest, strongest;
    };
    srand48(1);
    for (const Case& c :
         {Case{[](Wind& wind) { wind.roll(24); }, 0, 4}, Case{[](Wind& wind) { wind.roll(100); }, 4, 8},
          Case{[](Wind& wind) { wind.rollInFever(5); }, 0, 4}, Case{[](Wind& wind) { wind.rollInFever(7); }, 0, 8},
          Case{[](Wind& wind) { wind.rollInFever(30); }, 0, 20}, Case{[](Wind& wind) { wind.drift(); }, 0, 20}}) {
        Wind wind;
        std::set<int> met;
        // The same wind goes through all the rolls of a case, so the steps of drift add up until
        // both limits are met.
        for (int i = 0; i < 20000; ++i) {
            c.roll(wind);
            met.insert(wind.value());
        }
        std::set<int> expected;
        for (int strength = c.weakest; strength <= c.strongest; ++strength) {
            // Both signs of 0 are the same entry, so 0 to 4 gives nine values.
            expected.insert({-strength, strength});
        }
        EXPECT_EQ(met, expected);
    }
}

}  // namespace
