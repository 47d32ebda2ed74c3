#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

// Shows a switch of the save store, which is on unless stored as 0.
class SoundSwitch final : public engine::Sprite {
public:
    explicit SoundSwitch(const char* saveKey);

    // Flips and stores the switch if the touch is on it, and answers whether it was.
    bool offer(const engine::Touch& touch);
    bool isOn() const;

private:
    void showState();

    const char* saveKey_;
};
