#pragma once

#include "engine/scene/Sprite.h"
#include "game/players/Player.h"

class EngineTest;
struct HurdlesSight;

// Knows how the runner flies, and jumps at the last moment that still leaves a way through all that is in sight.
class HurdlesPlayer final : public Player {
public:
    // A faultless fever would never end, and nor would the round, so he stops jumping after so many seconds of one.
    explicit HurdlesPlayer(EngineTest& test, float feverStamina = 9) : test_(test), feverStamina_(feverStamina) {}

    void act() override;

private:
    void judgeSpeed(const HurdlesSight& sight);

    EngineTest& test_;
    float feverStamina_;
    float feverSeconds_ = 0;
    int framesToHold_ = 0;

    engine::Ref<engine::Sprite> landmark_;
    float landmarkX_ = 0;
    float speed_ = 0;  // Points per frame.
};
