/*
 * Copies a body's place, and its angle if asked, to nodes that it points to but does not own.
 */
#include "events/basketball/court/ChipSprites.h"

#include "events/basketball/physics/Geometry.h"
#include "events/basketball/physics/PhysicsBody.h"

using namespace engine;

void ChipSprites::add(Node* node, Follow follow, Vec2 offset) {
    followers_.push_back({node, follow, offset});
    syncShapeSprites();
}

void ChipSprites::syncShapeSprites() const {
    for (const auto& [node, follow, offset] : followers_) {
        node->setPosition(body_.position() + offset);
        if (follow == Follow::PositionAndAngle) {
            // Radians become degrees of the opposite turn: an angle of pi / 2 gives -90.
            node->setRotation(-body_.angle() * Geometry::kDegreesPerRadian);
        }
    }
}

void ChipSprites::removeAll() {
    for (const Follower& follower : std::exchange(followers_, {})) {
        follower.node->removeFromParent();
    }
}
