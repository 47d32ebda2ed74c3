#pragma once

class HurdleMapLayer;
class Player1;

// Turns touches into jumps and moves the runner through the air. Lifting the finger cuts a jump short, and a touch in
// the air is kept for the landing.
class JumpControl final {
public:
    JumpControl(Player1& runner, HurdleMapLayer& map) : runner_(runner), map_(map) {}

    void press();
    void release();

    // The two parts of a step, before and after the contacts are tested.
    void moveMan(float dt);
    void resJumpCheck();

    // The runner has run off a segment.
    void onUnji();
    void onLanded();
    // Throws him upwards, out of the player's hands.
    void launch(float speed);

private:
    void defaultJump();
    void takeOff(float speed);
    void raiseDust();
    bool hasRisenLongEnough() const;
    void cutJump();

    Player1& runner_;
    HurdleMapLayer& map_;

    float verticalSpeed_ = 0;  // Points per second, upwards.
    bool apexPassed_ = false;
    float touchTime_ = 0;  // The play time at which the last jump began.
    bool fingerDown_ = false;
    bool shortTap_ = false;  // The jump is to be cut as soon as it may be.
    bool jumpRequested_ = false;
};
