#pragma once

#include "foundation/animation/LinearEase.h"
#include "shell/state/GameSystem.h"

// What the parts of a hurdles round have in common: its length, its view and its pace.
class HWGameInformation final {
public:
    // The runner keeps this place on the screen, and the track moves.
    static constexpr float kRunnerX = 80;

    // The speed that belongs to the play record's speed level.
    static float calSpeed();
    // In points per step.
    float speed() const { return speed_; }
    void easeSpeed(float seconds) { speedEase_.setTarget(calSpeed(), seconds); }
    void finishSpeedEase() { speedEase_.finish(); }
    void adjustRunSpeed(float dt);

    // The seconds that the round really lasts.
    const int INIT_GAME_TIME = playInfo->isTournament() ? 26 : 42;
    const float viewScale = playInfo->uses(item::kSecond) ? 0.9F : 1;
    // Rises from 1 as a fever goes on.
    int feverStep = 1;

private:
    void setSpeed(float speed) { speed_ = speed; }

    LinearEase speedEase_{calSpeed()};
    float speed_ = calSpeed();
};
