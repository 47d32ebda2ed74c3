#pragma once

#include "shell/state/GameSystem.h"

// Basketball's tuning, and what a round keeps count of.
struct BS2GameInformation final {
    // The ring. Lengths are in the court's units.
    static constexpr float POST_U = 0.1F;  // Friction.
    static constexpr float POST_E = 1;     // Elasticity of its hardest parts.
    static constexpr float RING_SIZE = 35;
    static constexpr float GROUND_LEN = 10;  // From the board to the back of the rim.
    static constexpr float BACKBOARD_LEN = 70;

    // Changes of the fever gauge. A goal gains up to 4 more, at random.
    static constexpr float INC_VALUE_IN_NORMAL = 8;
    static constexpr float INC_VALUE_IN_ZERO = 7;
    static constexpr float NOGOAL_DEC_VALUE_IN_NORMAL = 0;
    static constexpr float NOGOAL_DEC_VALUE_IN_ZERO = -25;
    static constexpr float ZERO_DEC_VALUE = -0.06F;  // In each frame of a fever.

    // Seconds.
    static constexpr float AFTER_JUDGE_TIME = 0.3F;  // A ball may still rattle in the ring after it has scored.
    static constexpr float TIPIN_TIME = 0.8F;
    const int INIT_GAME_TIME = playInfo->isTournament() ? 24 : 43;

    const bool longGuide = playInfo->uses(item::kSecond);
    bool tipInReady = playInfo->uses(item::kFirst);
    int missStreak = 0;
    int phaseGoals = 0;  // Since the latest fever began.
};
