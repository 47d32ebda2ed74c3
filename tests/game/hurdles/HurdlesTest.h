#pragma once

#include <functional>

#include "engine/scene/ProgressBar.h"
#include "events/hurdles/runner/Player1.h"
#include "events/hurdles/track/HurdleMapLayer.h"
#include "events/records/PlayRecords.h"
#include "fixture/GameTest.h"
#include "fixture/players/HurdlesPlayer.h"
#include "fixture/players/HurdlesSight.h"

class HurdlesTest : public GameTest {
protected:
    static constexpr engine::Vec2 kFinger{300, 120};
    // The first of these tracks has a run-up without hurdles and a step up after it; the second has a hurdle on its
    // run-up.
    static constexpr long kClearRunUp = 13;
    static constexpr long kHurdleOnRunUp = 3;

    // Into a round, through its opening and onto his feet.
    void startRunning(const std::vector<std::string>& items = {}, long seed = kClearRunUp) {
        enterRound(gamecode::kHurdles, items, seed);
        audio().effects.clear();
        ASSERT_TRUE(runUntil([] { return screen::shows("hw_runman.png"); }));
    }

    [[nodiscard]] bool playUntil(Player& player, const std::function<bool()>& condition, int maxFrames = 20000) {
        for (int frame = 0; frame < maxFrames && playInfo->runningGame; ++frame) {
            if (condition()) {
                return true;
            }
            player.act();
            step();
        }
        return false;
    }

    static Player1& runner() { return *screen::find<Player1>(); }
    static HurdleMapLayer& map() { return *screen::find<HurdleMapLayer>(); }
    static float gauge() { return screen::find<engine::ProgressBar>()->percentage(); }
    static bool isTimeOver() { return screen::shows("timeover.png"); }

    bool isFever() { return audio().music == "RetroSpace.mp3"; }
    int heard(const std::string& sound) { return audio().timesPlayed(sound); }

    // How far the track moves in the next frame.
    float measureSpeed() {
        const float before = map().travelled();
        step();
        return map().travelled() - before;
    }
};
