#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Sprite.h"
#include "events/clay/Side.h"

// The gun at the foot of the screen, as three pictures of which one shows: straight ahead until the first shot, and
// then turned to the side that fired last.
class Guns final {
public:
    static constexpr engine::Vec2 GUNPOSITION{240, 50};

    explicit Guns(engine::Node& layer);

    void turnTo(Side side);
    void recoil();

private:
    enum Pose : std::uint8_t { kLeft, kCentre, kRight };

    void show(Pose pose);

    std::array<engine::Sprite*, 3> guns_;
};
