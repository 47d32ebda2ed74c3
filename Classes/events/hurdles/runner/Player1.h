#pragma once

#include "events/hurdles/runner/HurdleMan.h"

// The runner as the rules see him: a box with a state.
class Player1 final : public HurdleMan {
public:
    // The bits of the state.
    static constexpr int JUMPING = 1;
    static constexpr int UNJI = 2;     // Falling, having run off a segment.
    static constexpr int NORMAL = 4;   // Running on a segment.
    static constexpr int SUPER = 32;   // Passes through hurdles.
    static constexpr int REVIVE = 64;  // Being thrown back onto the track.

    static Player1* node() { return engine::create<Player1>(); }

    static constexpr float width() { return 20; }
    static constexpr float height() { return 75; }

    bool hasAny(int bits) const { return (state_ & bits) != 0; }
    void changeState(int cleared, int set) { state_ = (state_ & ~cleared) | set; }
    // Below the track, and waiting to be revived.
    bool isDown() const { return down_; }
    void setDown(bool down) { down_ = down; }

    void setY(float y) { setPosition({position().x, y}); }
    // How far the present picture of a jump lifts the feet above the position.
    int jumpBenefic() const;
    // Taken from the picture when the feet are tested, and kept: a landing changes the picture but not the feet that
    // came down.
    void takeFootLift() { footLift_ = jumpBenefic(); }
    float footY() const { return position().y + static_cast<float>(footLift_); }
    float previousFootY() const { return previousFootY_; }
    void rememberFootY() { previousFootY_ = footY(); }

    void startRun() { setFrame(COMMAND::Run); }
    // Sets SUPER for as long as the blinking lasts.
    void blink();

private:
    float previousFootY_ = 0;
    int footLift_ = 0;
    bool down_ = false;
    int state_ = NORMAL;
};
