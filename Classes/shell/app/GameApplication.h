#pragma once

#include "engine/scene/Application.h"

// Brings the process-wide services up, and looks after them when the player turns away and comes back.
class GameApplication final : public engine::Application {
public:
    bool launched() override;
    void enteredBackground() override;
    void enteredForeground() override;
    void tick() override;
    bool hasWorkInBackground() const override;

private:
    bool onceExit_ = false;
};
