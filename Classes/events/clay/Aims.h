#pragma once

#include <span>

#include "engine/scene/Sprite.h"
#include "events/clay/Side.h"

class Bird;

// The two aims. Each keeps to its own column and follows the height of the nearest target by itself.
class Aims final {
public:
    // The lock's timer counts down from here, in seconds.
    static constexpr float DISABLE_TIME = 1.5F;

    Aims(engine::Node& layer, float scale);

    // The targets are given oldest first.
    void traceTarget(std::span<Bird* const> targets);

    engine::Vec2 position(Side side) const { return aims_[side].sight->position(); }
    engine::Rect box(Side side) const { return aims_[side].sight->boundingBox(); }
    // A share of the size that they started with.
    void resize(float share);

    void lock();
    void stepLock();
    bool isLocked() const { return locked_; }

private:
    struct Aim {
        engine::Sprite* sight = nullptr;
        engine::Sprite* lockOverlay = nullptr;
    };

    static Aim addAim(engine::Node& layer, const char* file, float x);
    void setLocked(bool locked);
    // Whether the aim of that side takes an interest in the target.
    bool watches(Side side, const Bird& target) const;
    const Bird& choose(Side side, std::span<Bird* const> targets) const;

    BothSides<Aim> aims_;
    float scale_;
    float lockTimer_ = 0;
    bool locked_ = false;
};
