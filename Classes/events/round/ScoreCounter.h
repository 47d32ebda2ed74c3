#pragma once

#include "engine/ui/Label.h"

struct PlayRecord;

// The score label, which counts up to the play record's score and swells as that nears the player's best.
class ScoreCounter final {
public:
    struct Placement {
        engine::Vec2 position;
        engine::Vec2 anchor;
        float scale;
    };

    // Where clay shooting and hurdles have it.
    static constexpr Placement kTopCentre{.position = {240, 315}, .anchor = {0.5F, 1}, .scale = 0.6F};

    ScoreCounter(engine::Node& parent, const Placement& placement, const PlayRecord& record);

    // One step of the counting.
    void updateScoreFnt();
    // Shows points that have just been added to the score.
    void showGain(int points);

private:
    float swollenScale() const;

    const PlayRecord& record_;
    engine::Label* label_;
    int shown_ = 0;
};
