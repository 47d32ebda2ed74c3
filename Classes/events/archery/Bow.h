#pragma once

#include <cstdint>

#include "engine/scene/Sprite.h"

// The bow in the archer's hand, with the hint that says to pull it and the pad that steers it once it is drawn.
class Bow final {
public:
    enum class State : std::uint8_t { Ready, Drawing, Released, Flying };

    explicit Bow(engine::Node& layer);

    State state() const { return state_; }
    // The point of the range that the sight is on.
    engine::Vec2 aimingPoint() const;

    // A finger has come down. That only takes up the string.
    void pullBow();
    static bool isFullPull(engine::Vec2 finger);
    void beginDrawing();
    // The finger's offset from the pad's centre sets the bow's speed.
    void clacHandling(engine::Vec2 finger);
    // Does nothing unless the bow is drawn.
    void release();

    // Counts the steps of each second, afresh from the start of a draw.
    void countStep();
    bool isAtStartOfSecond() const { return step_ == 0; }
    // One step of the drawn bow: it follows the finger, and the arm sways.
    void steer();

    // Out of the way of the flight.
    void swingAway();
    // Comes back with a new arrow, somewhat to one side.
    void comeBack();

private:
    float sway() const;

    engine::Node* body_;
    engine::Sprite* hand_;
    engine::Sprite* nockedArrow_;
    engine::Sprite* pullHint_;
    engine::Sprite* controller_;

    State state_ = State::Ready;
    engine::Vec2 aim_;  // Points per move.
    int step_ = 0;
    bool restartCount_ = false;
};
