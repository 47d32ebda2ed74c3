#pragma once

#include "events/clay/FeverPace.h"
#include "events/clay/Side.h"
#include "events/clay/SpawnClock.h"
#include "shell/state/GameSystem.h"

// The record of one clay round, and the event's tuning.
struct AKGameInfo final {
    // Seconds between two targets.
    static constexpr float INIT_MINTERM = 0.6F;
    static constexpr float INIT_MAXTERM = 0.8F;

    // What a dish, a mistake and a step of fever add to the gauge, which is full at 100.
    static constexpr float INC_VALUE_IN_NORMAL = 5;
    static constexpr float INC_VALUE_IN_ZERO = 8;
    static constexpr float CRASH_DEC_VALUE_WHEN_NOTARGET_IN_NORMAL = 0;
    static constexpr float CRASH_DEC_VALUE_WHEN_NOTARGET_IN_ZERO = -40;
    static constexpr float ZERO_DEC_VALUE = -0.17F;

    // Gives both guns that much longer before they count as idle.
    void postponeIdling(float seconds) { lastShot = {lastShot.left + seconds, lastShot.right + seconds}; }

    // The seconds that the round really lasts.
    const int INIT_GAME_TIME = playInfo->isTournament() ? 27 : 40;
    const float aimScale = playInfo->uses(item::kSecond) ? 1.1F : 1;
    // In fever one target in so many is a bird.
    const int birdOdds = playInfo->uses(item::kFirst) ? 10 : 8;

    // Seconds since "go". Unlike the round clock it runs on in fever.
    float elapsed = 0;
    BothSides<float> lastShot;

    FeverPace pace;
    SpawnClock mainSpawn{pace.terms()};
    // It runs all the time, but sends targets only in the crossfire.
    SpawnClock crossfireSpawn{pace.terms()};
};
