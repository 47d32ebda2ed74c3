#pragma once

#include "events/archery/Wind.h"
#include "shell/state/GameSystem.h"

// What an archery round keeps beside its clock, shield and gold.
struct ACGameInfo final {
    // Added to the gauge on each step of fever: a full one lasts about 24 seconds.
    static constexpr float ZERO_DEC_VALUE = -0.07F;

    // The seconds that the round really lasts.
    const int INIT_GAME_TIME = playInfo->isTournament() ? 25 : 48;

    int feverShots = 0;  // Arrows shot in the current fever.
    Wind wind;
};
