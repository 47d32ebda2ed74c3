#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"

class AngryGameScene;
class Bird;
class Fever;
struct AKGameInfo;

// Sends the targets up and keeps track of those in the air. The scene owns them as its children.
class FlyingTargets final {
public:
    FlyingTargets(AngryGameScene& scene, AKGameInfo& info, const Fever& fever)
        : scene_(scene), info_(info), fever_(fever) {}

    // A target that falls due while the aims are locked is skipped.
    void createFlyingProc(bool aimsLocked);
    void moveFlying();

    // Oldest first.
    std::span<Bird* const> all() const { return flying_; }
    // What a shot at the box hits: the dishes in it, and only when there is none, the birds.
    std::vector<Bird*> hitIn(const engine::Rect& box) const;
    // Takes it off the screen as well.
    void remove(Bird* target);

private:
    void createFlying(bool rightwards);
    float getVelocity() const;

    AngryGameScene& scene_;
    AKGameInfo& info_;
    const Fever& fever_;
    std::vector<Bird*> flying_;
};
