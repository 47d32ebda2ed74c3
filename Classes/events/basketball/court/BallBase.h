#pragma once

#include "events/basketball/court/ChipSprites.h"
#include "events/basketball/physics/PhysicsBody.h"

// A ball, and what has happened to it. It hangs in the air, out of everything's way, until it is thrown.
class BallBase final {
public:
    static constexpr float kMass = 150;
    static constexpr float kRadius = 14;
    // A third of a solid disc's, so that it takes spin easily.
    static constexpr float kMoment = kMass * kRadius * kRadius / 2 / 3;

    BallBase(engine::Node& screen, engine::Vec2 place);

    const PhysicsBody& body() const { return body_; }
    engine::Vec2 position() const { return body_.position(); }
    bool floorTouched() const { return floorHits > 0; }
    bool rimTouched() const { return rimHits > 0; }

    void launch(PhysicsSpace& space, engine::Vec2 velocity);
    void addFeverTrail();
    // Whether a finger at that place of the court can send it to the ring.
    bool canBeTippedFrom(engine::Vec2 finger) const;
    void tipIn(engine::Vec2 velocity);
    void removeEffects() { effects_.removeAll(); }

    // After each step of the physics.
    void followBody();
    void bringToFront();
    // Leaves the screen in a puff.
    void vanish();

    int rimHits = 0;  // The board counts too.
    int floorHits = 0;
    bool falling = false;  // Stays set once it has passed the top of its path.
    bool goal = false;
    float goalTime = 0;
    bool judged = false;
    engine::Vec2 lastPos;  // At the previous goal test.

private:
    void drawShadow();
    void puff(const char* particleFile, int z);

    engine::Node& screen_;
    PhysicsBody body_;
    ChipSprites sprites_{body_};
    ChipSprites effects_{body_};
    engine::Node* picture_;
    engine::Node* floorShadow_;
};
