#pragma once

#include "events/clay/Bird.h"

class AngryGameScene;

// A live bird. It flies among the dishes in fever, and must not be shot.
class NotDish final : public Bird {
public:
    NotDish(AngryGameScene& scene, float speed) : Bird(speed), scene_(scene) {}

    void initFlying(bool rightwards, bool fever) override;
    void damaged() override;

private:
    AngryGameScene& scene_;
};
