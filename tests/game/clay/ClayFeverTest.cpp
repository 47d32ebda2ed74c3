/*
 * Plays clay rounds into the fever and checks what it does to score, gauge, clock, aims, targets
 * and gold. Each test first shoots its way to the fever, whose music tells whether it is on. From
 * there the game grows harder in steps of 2.25 s, or 135 frames. Combo, gauge and score are noted
 * just before a bird is shot, so that the tests can tell what the shot cost.
 */
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

#include "engine/scene/ParticleSystem.h"
#include "events/clay/Bird.h"
#include "events/clay/NotDish.h"
#include "game/clay/ClayTest.h"

using namespace engine;

namespace {

constexpr float kSecondsPerStep = 2.25F;

class ClayFever : public ClayTest {
protected:
    // Ends right after the shot that starts the fever.
    void reachFever(const std::vector<std::string>& items = {}) {
        startRound(items);
        ASSERT_TRUE(shootUntil([this] { return isFeverMusic(); }));
    }

    bool isFeverMusic() { return audio().music == "RetroSpace.mp3"; }

    void shootABird() {
        // Waits for a bird alone in the right aim, since a dish in the same aim would be hit in
        // its place.
        ASSERT_TRUE(shootUntil([] {
            return clay::countInAim(Side::Right, clay::birds()) == 1 &&
                   clay::countInAim(Side::Right, clay::dishes()) == 0;
        }));
        comboBefore = combo();
        gaugeBefore = gauge();
        scoreBefore = score();
        fire(Side::Right);
    }

    // The targets sent in that time while every dish is shot: {leftwards, rightwards}.
    std::pair<int, int> countTargetsFor(float seconds) {
        std::pair<int, int> counts;
        const std::vector<Bird*> flying = screen::all<Bird>();
        // Held by Ref, so that no known target is freed and its address taken by a new one, which
        // would then go uncounted.
        std::vector<Ref<Bird>> known(flying.begin(), flying.end());
        // The condition never holds, so the shooting lasts the full time and false is the expected
        // answer.
        EXPECT_FALSE(shootUntil(
            [&] {
                for (Bird* target : screen::all<Bird>()) {
                    if (std::ranges::count(known, target, &Ref<Bird>::get) == 0) {
                        known.emplace_back(target);
                        ++(target->isRightwards() ? counts.second : counts.first);
                    }
                }
                return false;
            },
            seconds));
        return counts;
    }

    int comboBefore = 0;
    int scoreBefore = 0;
    float gaugeBefore = 0;
};

TEST_F(ClayFever, StartsWithTheTwentiethDishAndHoldsTheClockUntilItHasDrained) {
    reachFever();
    EXPECT_EQ(combo(), 20);
    // Dishes 1 to 19 bring 100 times the combo, 19000 in all. The twentieth starts the fever and
    // its 2000 counts double, which makes 23000.
    EXPECT_EQ(score(), 100 * (19 * 20 / 2) + 2 * 2000);
    EXPECT_EQ(playInfo->roundGold, 0);
    const auto clockShown = screen::textsIn("time1.fnt");

    // It drains by 0.17 a frame, and idling for five seconds takes another 40.
    EXPECT_EQ(framesUntil([this] { return !isFeverMusic(); }), 353);
    // The 353 frames drained 353 * 0.17 = 60.01, which with the 40 is just over a full 100. The
    // clock must not have moved in all that time.
    EXPECT_EQ(screen::textsIn("time1.fnt"), clockShown);
    wait(1);
    EXPECT_FALSE(clay::isInFever());
    EXPECT_NE(screen::textsIn("time1.fnt"), clockShown);
}

TEST_F(ClayFever, GrowsIntoACrossfireWithShrinkingAimsAndLeavesNothingBehind) {
    reachFever({item::kSecond});
    shootFor(4 * kSecondsPerStep);
    EXPECT_FLOAT_EQ(clay::aim(Side::Left)->scale(), 1.1F);
    ASSERT_TRUE(shootUntil([] { return !clay::birds().empty() && screen::centreOf(*clay::birds()[0]).x < 380; }));
    screenshot("clay-fever");

    shootFor(24 * kSecondsPerStep);
    EXPECT_FLOAT_EQ(clay::aim(Side::Left)->scale(), 0.66F);
    // On average 0.4 and 0.85 seconds apart.
    const auto [leftwards, rightwards] = countTargetsFor(17);
    EXPECT_NEAR(leftwards, 42, 3);
    EXPECT_NEAR(rightwards, 20, 2);
    screenshot("clay-crossfire");
    EXPECT_EQ(audio().timesPlayed("uhuh.mp3"), 0);
    // The tens up to 20 bring no shout here. A combo of 57 has had 5 - 2 = 3 of them, at 30, 40
    // and 50.
    EXPECT_EQ(audio().timesPlayed("shout.mp3"), combo() / 10 - 2);
    EXPECT_LT(screen::all<ParticleSystem>().size(), 16U);

    shootABird();
    // This late in the fever a bird costs 60 of the gauge; soon after its start it costs 40.
    EXPECT_FLOAT_EQ(gauge(), gaugeBefore - 60);
    ASSERT_TRUE(runUntil([this] { return !isFeverMusic(); }));
    wait(4);
    EXPECT_FLOAT_EQ(clay::aim(Side::Right)->scale(), 1.1F);
    EXPECT_THAT(screen::all<ParticleSystem>(), testing::IsEmpty());
    EXPECT_FALSE(screen::shows("coin.png"));
    EXPECT_NEAR(countTargetsFor(7).first, 8, 3);
}

// A target keeps the speed of the fever step that sent it: 18 more a step, and to the right 1.4 times that, but never
// above 230 to the left or 250 to the right.
TEST_F(ClayFever, SendsFasterTargetsStepByStepUpToTheirTopSpeeds) {
    reachFever();
    ClayPlayer player(*this, INT_MAX);
    const std::vector<Bird*> flying = screen::all<Bird>();
    std::vector<Ref<Bird>> known(flying.begin(), flying.end());
    std::map<bool, int> atTopSpeed;
    float feverTime = 0;
    int feverStep = 1;
    for (int frame = 0; frame < 10 * 135; ++frame) {
        player.act();
        step();
        ASSERT_TRUE(isFeverMusic());
        for (Bird* target : screen::all<Bird>()) {
            if (std::ranges::count(known, target, &Ref<Bird>::get) != 0) {
                continue;
            }
            known.emplace_back(target);
            const bool rightwards = target->isRightwards();
            // A target sets out from x -120 or 550 and is first seen one frame later, so the way
            // it has gone, times 60, is its speed a second.
            const float speed = (rightwards ? target->position().x + 120 : 550 - target->position().x) * 60;
            // At step 1 this is 158, or 221.2 to the right. The top speeds are first exceeded at
            // step 6 with 248 to the left, and at step 3 with 271.6 to the right.
            const auto base = static_cast<float>(140 + 18 * std::min(feverStep, 10));
            const float top = rightwards ? 250 : 230;
            const float unbounded = rightwards ? 1.4F * base : base;
            EXPECT_NEAR(speed, std::min(unbounded, top), 0.01) << "at fever step " << feverStep;
            atTopSpeed[rightwards] += unbounded > top ? 1 : 0;
        }
        // Moved on after the check, so that a target is held against the step that sent it.
        feverTime += 1.0F / 60;
        feverStep = std::min(25, static_cast<int>(feverTime / kSecondsPerStep + 1));
    }
    EXPECT_GT(atTopSpeed[false], 5);
    EXPECT_GT(atTopSpeed[true], 5);
}

TEST_F(ClayFever, InTheCrossfireTheLeftGunMayNotRestEither) {
    reachFever();
    // Birds lengthen the left gun's idle time, so only the earliest moment is certain.
    const int frames = framesUntil([this] {
        if (clay::countInAim(Side::Right, clay::dishes()) > 0) {
            fire(Side::Right);
        }
        return combo() == 0;
    });
    // The left gun's rest counts once six steps are over: 13.5 s and then 5 s of idling make 18.5
    // * 60 = 1110 frames.
    EXPECT_GE(frames, (6 * kSecondsPerStep + 5) * 60);
    EXPECT_TRUE(isFeverMusic());
    EXPECT_LE(gauge(), 60);
}

TEST_F(ClayFever, AShotBirdCostsTheComboOnceTheShieldIsSpent) {
    reachFever({item::kShield});
    shootABird();
    EXPECT_EQ(combo(), comboBefore + 1);
    EXPECT_EQ(gauge(), gaugeBefore);
    EXPECT_TRUE(clay::isLocked() && screen::shows("item_shield1_1.png"));

    shootABird();
    EXPECT_EQ(combo(), 0);
    EXPECT_FLOAT_EQ(gauge(), gaugeBefore - 40);
    EXPECT_TRUE(clay::isLocked());
    EXPECT_EQ(score(), scoreBefore);
}

TEST_F(ClayFever, ADishInTheSameAimSparesTheBird) {
    reachFever();
    ASSERT_TRUE(shootUntil(
        [] {
            return clay::countInAim(Side::Right, clay::birds()) > 0 &&
                   clay::countInAim(Side::Right, clay::dishes()) == 1;
        },
        200));
    const std::size_t birds = clay::birds().size();
    comboBefore = combo();
    fire(Side::Right);
    EXPECT_EQ(combo(), comboBefore + 1);
    EXPECT_EQ(clay::birds().size(), birds);
}

TEST_F(ClayFever, TheItemChangesTheOddsOfABirdFromOneInEightToOneInTen) {
    // Whether the next target is a bird, when its draw (the third, after term and direction) is this modulo 40.
    const auto sendsBirdOn = [this](long remainder) {
        long seed = 0;
        // Tries seeds until the third draw fits. The -1 matches no remainder asked for, so at
        // least one seed is tried.
        for (long draw = -1; draw % 40 != remainder;) {
            srand48(++seed);
            lrand48();
            lrand48();
            draw = lrand48();
        }
        const Ref<Bird> newest = screen::find<Bird>();
        EXPECT_TRUE(runUntil([&] {
            // Seeded anew before each frame, so that whichever frame sends the next target starts
            // from the same three draws.
            srand48(seed);
            return newest != screen::find<Bird>();
        }));
        return dynamic_cast<NotDish*>(screen::find<Bird>()) != nullptr;
    };
    reachFever();
    // 8 is a multiple of 8 but not of 10, and 10 the other way round. As 40 is a multiple of both,
    // a remainder modulo 40 settles either odds.
    EXPECT_TRUE(sendsBirdOn(8));
    EXPECT_FALSE(sendsBirdOn(10));
    reachFever({item::kFirst});
    EXPECT_FALSE(sendsBirdOn(8));
    EXPECT_TRUE(sendsBirdOn(10));
}

TEST_F(ClayFever, ADishBurstsOverItsCoins) {
    reachFever();
    comboBefore = combo();
    ASSERT_TRUE(shootUntil([this] { return combo() > comboBefore; }));
    EXPECT_LT(screen::drawnAt(screen::sprite("coin.png")), screen::drawnAt(screen::sprite("ak_dish_bomb.png")));
}

TEST_F(ClayFever, GoldIsKeptWhenThePlayerLeavesWithCoinsInTheAir) {
    reachFever();
    const int goldBefore = NSDefault::getGold();
    ASSERT_TRUE(shootUntil([] { return combo() == 23; }));
    EXPECT_TRUE(screen::shows("coin.png"));
    // Three dishes since the fever began, at 2 gold each. Coins still in the air are already
    // counted.
    EXPECT_THAT(screen::textsIn("main1.fnt"), testing::ElementsAre("6"));
    tapPicture("ui_stop.png");
    tapPicture("stop_home.png");
    ASSERT_TRUE(runUntil([] { return playInfo->runningGame == nullptr; }));
    EXPECT_EQ(storedInt("S_PRICE"), goldBefore + 6);
}

}  // namespace
