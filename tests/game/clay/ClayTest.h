/*
 * Shared steps for tests of the clay event: getting into a round, shooting, missing on purpose and
 * reading its state. The helpers drive the game through touches and frames, and the readers at the
 * end look into the running round, so they need one to be on screen.
 */
#pragma once

#include <climits>

#include "engine/scene/ProgressBar.h"
#include "events/clay/AngryGameScene.h"
#include "events/records/PlayRecords.h"
#include "fixture/GameTest.h"
#include "fixture/players/ClayPlayer.h"

class ClayTest : public GameTest {
protected:
    // Into a round and through its opening.
    void startRound(const std::vector<std::string>& items = {}, long seed = 1) {
        enterRound(gamecode::kClay, items, seed);
        awaitGo();
    }

    void awaitGo() {
        // Waiting for the sign to vanish would succeed at once if it had not appeared yet, so its
        // appearance is awaited first.
        ASSERT_TRUE(runUntil([] { return screen::shows("go.png"); }));
        ASSERT_TRUE(runUntil([] { return !screen::shows("go.png"); }));
    }

    // Shoots every dish until the condition holds, which is also asked between a shot and the next frame.
    [[nodiscard]] bool shootUntil(const std::function<bool()>& condition, float seconds = 60) {
        ClayPlayer player(*this, INT_MAX);
        return runUntil(
            [&] {
                // Asked before the player acts, so that no further shot is fired once the
                // condition holds.
                if (condition()) {
                    return true;
                }
                player.act();
                return condition();
            },
            static_cast<int>(seconds * 60));
    }

    void shootFor(float seconds) {
        // The condition never holds, so the whole time is played and a result of false is the
        // expected one.
        EXPECT_FALSE(shootUntil([] { return false; }, seconds));
    }

    void fire(Side side) {
        press(clay::trigger(side));
        lift(clay::trigger(side));
    }

    // Fires the right gun as soon as there is nothing in its aim.
    void miss() {
        // A bird in the aim counts as well as a dish, and a locked gun would not fire at all.
        ASSERT_TRUE(runUntil([] {
            return !clay::isLocked() && clay::countInAim(Side::Right, clay::dishes()) == 0 &&
                   clay::countInAim(Side::Right, clay::birds()) == 0;
        }));
        fire(Side::Right);
    }

    int framesUntil(const std::function<bool()>& condition) {
        // The first question makes this 0, so a condition that already holds takes no frames.
        // After 3600 frames the test fails, but the count is still returned.
        int frames = -1;
        EXPECT_TRUE(runUntil(
            [&] {
                ++frames;
                return condition();
            },
            3600));
        return frames;
    }

    static int combo() { return akplay->combo; }
    static int score() { return akplay->score; }
    static float gauge() {
        return dynamic_cast<engine::ProgressBar&>(*screen::sprite("ui_zerobar_front.png")).percentage();
    }
    static engine::Vec2 layerPosition() { return screen::find<AngryGameScene>()->position(); }
};
