#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

class PhysicsBody;

// Nodes that follow a body about.
class ChipSprites final {
public:
    enum class Follow : std::uint8_t { Position, PositionAndAngle };

    explicit ChipSprites(const PhysicsBody& body) : body_(body) {}

    // The node has its parent already.
    void add(engine::Node* node, Follow follow, engine::Vec2 offset = {});
    void syncShapeSprites() const;
    // Takes them from their parents too.
    void removeAll();

private:
    struct Follower {
        engine::Node* node;
        Follow follow;
        engine::Vec2 offset;
    };

    const PhysicsBody& body_;
    std::vector<Follower> followers_;
};
