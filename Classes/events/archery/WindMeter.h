#pragma once

#include "engine/scene/ProgressBar.h"
#include "engine/ui/Label.h"

// Shows the wind as an arrow that grows to its side, and as a number to a player who has the item for that.
class WindMeter final : public engine::Node {
public:
    WindMeter();

    // Sets the bars and the number. The heads wait for setHeadSprite.
    void show(int wind);
    // Puts a head on the bar that has any length.
    void setHeadSprite();

private:
    struct Side {
        engine::ProgressBar* bar;
        engine::Sprite* head;
        float direction;
    };

    Side left_;
    Side right_;
    engine::Label* label_;
};
