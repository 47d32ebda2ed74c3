#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Geometry.h"

struct cpSpace;
class PhysicsBody;

// What a shape is, as far as contacts are concerned.
enum class CollisionType : std::uint8_t {
    Plain = 0,
    Ball = 4,
    Intangible = 5,
    Board = 6,
    Floor = 7,
    Coin = 8,
    Rim = 10
};

// A Chipmunk space under the court's gravity. It must outlive the bodies in it.
class PhysicsSpace final {
public:
    static constexpr float kGravity = 800;
    // The physics advances by this much in every frame, so it runs a fifth faster than the game's clock.
    static constexpr double kStepTime = 0.02;

    // Hears that a thrown ball has begun to touch something, and answers whether the two collide. It runs inside the
    // step, where no body may be added or destroyed.
    using ContactRule = std::function<bool(const PhysicsBody& ball, const PhysicsBody& other, CollisionType otherType)>;

    PhysicsSpace();
    PhysicsSpace(const PhysicsSpace&) = delete;
    PhysicsSpace& operator=(const PhysicsSpace&) = delete;

    void setContactRule(ContactRule rule);
    // With the shapes that it has. It leaves when it is destroyed.
    void add(PhysicsBody& body);
    void step();

private:
    std::unique_ptr<cpSpace, void (*)(cpSpace*)> space_;
    ContactRule contactRule_;
};
