#pragma once

#include "engine/scene/Sprite.h"

struct Sheet;

// Anything that flies over the range: it follows a parabola at a steady horizontal speed. Its position is the centre of
// its picture.
class Bird : public engine::Sprite {
public:
    // Picks the path and the picture, and waits beyond the edge of the screen.
    virtual void initFlying(bool rightwards, bool fever) = 0;
    // It has been shot.
    virtual void damaged() {}

    void setNextPath(float dt);

    bool isRightwards() const { return rightwards_; }
    // It has left the screen on the far side.
    bool isFinished() const;

protected:
    // Points per second.
    explicit Bird(float speed) : speed_(speed) {}

    void initABC(bool rightwards);
    // Adds the picture, which cycles through all of the sheet's frames but the last.
    engine::Sprite* createAnimation(const Sheet& sheet);

private:
    float speed_;
    bool rightwards_ = false;
    // The path is y = a x² + b x + c.
    float a_ = 0;
    float b_ = 0;
    float c_ = 0;
};
