#pragma once

#include "engine/ui/Label.h"
#include "foundation/animation/SceneUtil.h"

inline constexpr Sheet kCoinSheet{.file = "coin.png", .columns = 6, .frames = 6, .size = {31, 31}, .delay = 0.07F};

// The gold picked up in this round, with its icon and label. It starts at nothing.
class RoundGold final {
public:
    struct Placement {
        engine::Vec2 icon;
        engine::Vec2 label;
    };

    // Where archery and hurdles have it.
    static constexpr Placement kBottomRight{.icon = {435, 15}, .label = {443, 15}};

    RoundGold(engine::Node& parent, const Placement& placement);

    // Saved at once, so that it is kept whatever becomes of the round. The event shows the coins.
    void add(int value);

private:
    engine::Label* label_;
};

// The coins of a shower leave one after another: waits for this one's turn, then chinks.
engine::ActionPtr coinDeparture(int index);
// A coin that turns so many times and shrinks while it runs `flight`, and is then removed.
void flyCoin(engine::Node& parent, engine::Vec2 place, int z, engine::ActionPtr flight, int turns = 1);
