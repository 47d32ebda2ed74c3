#pragma once

#include <list>

#include "events/basketball/court/BallBase.h"
#include "events/basketball/court/CoinField.h"
#include "events/basketball/court/Ring.h"

// All that a ball can touch, the balls themselves, and what happens when they meet. One ball is always waiting.
class Court final {
public:
    // `onMiss` hears of each ball that reaches the floor without having scored.
    Court(engine::Node& screen, std::function<void()> onMiss);

    void step();
    // Throws the waiting ball and brings a new one.
    void throwBall(engine::Vec2 velocity);
    // Sends a rebound near that place to the ring, and answers whether there was one.
    bool tipIn(engine::Vec2 finger);

    BallBase& currentBall() { return balls_.back(); }
    std::list<BallBase>& balls() { return balls_; }
    Ring& ring() { return ring_; }
    CoinField& coins() { return coins_; }

private:
    void addBoundary();
    void createBall();
    BallBase& ballOf(const PhysicsBody& body);
    bool onBallContact(BallBase& ball, const PhysicsBody& other, CollisionType otherType);
    void onFloor(BallBase& ball);
    // The first lets it linger, and the second takes it away.
    void removeBall(BallBase& ball);
    void removeBall_2(BallBase& ball);

    engine::Node& screen_;
    std::function<void()> onMiss_;
    PhysicsSpace space_;
    PhysicsBody boundary_{PhysicsBody::Mount::Fixed, {}};
    Ring ring_{screen_, space_};
    CoinField coins_{screen_, space_};
    std::list<BallBase> balls_;  // Oldest first.
};
