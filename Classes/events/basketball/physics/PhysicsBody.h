#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "events/basketball/physics/PhysicsSpace.h"

struct cpBody;
struct cpShape;

// A Chipmunk body with its shapes.
class PhysicsBody final {
public:
    // Nothing moves a fixed body. A guided one goes where it is put, whatever hits it.
    enum class Mount : std::uint8_t { Fixed, Guided };

    struct Surface {
        CollisionType type = CollisionType::Plain;
        float elasticity = 0;
        float friction = 0;
    };

    PhysicsBody(Mount mount, engine::Vec2 position);
    // A free body.
    PhysicsBody(float mass, float moment, engine::Vec2 position);
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // Both measure from the body's position.
    void addCircle(engine::Vec2 centre, float radius, const Surface& surface);
    void addSegment(engine::Vec2 from, engine::Vec2 to, float radius, const Surface& surface);

    engine::Vec2 position() const;
    void setPosition(engine::Vec2 position);
    engine::Vec2 velocity() const;
    void setVelocity(engine::Vec2 velocity);
    // Radians, anticlockwise.
    float angle() const;
    void setAngularVelocity(float radiansPerSecond);

private:
    friend class PhysicsSpace;

    // Takes it out of its space first.
    struct Free {
        void operator()(cpBody* body) const;
        void operator()(cpShape* shape) const;
    };

    PhysicsBody(cpBody* body, engine::Vec2 position);
    void adopt(cpShape* shape, const Surface& surface);

    std::unique_ptr<cpBody, Free> body_;
    std::vector<std::unique_ptr<cpShape, Free>> shapes_;
};
