#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/TextField.h"
#include "shell/options/FlagButton.h"

// The first screen for as long as the player has no name: asks for one, and for a flag.
class StartOption final : public engine::Layer {
public:
    static StartOption* node();

    StartOption();
    ~StartOption() override;

private:
    engine::TouchRule touchRule() const override { return engine::TouchRule::swallowing(0); }
    bool touchBegan(const engine::Touch& touch) override;
    void backKeyPressed() override;

    void slideFormTo(float y);
    void imageClick(const std::string& name);
    void OK();

    engine::Layer* form_;  // With the title art.
    engine::TextField* name_;
    FlagButton flag_;
};
