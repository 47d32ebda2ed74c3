#pragma once

#include "events/basketball/court/ChipSprites.h"
#include "events/basketball/physics/PhysicsBody.h"

// The board, the rim and the net, which ride up and down their rail together during a fever.
class Ring final {
public:
    Ring(engine::Node& screen, PhysicsSpace& space);

    // Whether a ball that went from one place to the other has passed down through the rim.
    bool isGoal(engine::Vec2 from, engine::Vec2 to) const;
    // The velocity that takes a ball from there to the middle of the rim in so many seconds.
    engine::Vec2 getTipInShot(float seconds, engine::Vec2 from) const;

    // One frame of the ride, which quickens with each goal of the fever.
    void movingPostProc(int phaseGoals);
    void followBody() const { sprites_.syncShapeSprites(); }

    void goalInEffect();
    // Marks the spot on the board to aim for; hidden until it is faded in.
    engine::Node& tipGuide() const { return *tipGuide_; }

private:
    void init();
    void attachMe(PhysicsSpace& space) { space.add(body_); }
    void moveTo(float y);

    PhysicsBody body_;
    ChipSprites sprites_{body_};
    engine::Vec2 lastPos_;  // Before the latest move.
    float ringDirection_ = -1;
    engine::Node* net_;
    engine::Node* tipGuide_;
};
