#pragma once

// A value that moves towards a target at a steady rate, and stops on it.
class LinearEase final {
public:
    explicit LinearEase(float value = 0) : current_(value), target_(value) {}

    // With 0 seconds the next step jumps there.
    void setTarget(float target, float seconds);
    void step(float dt);
    // Jumps to the target.
    void finish();

    float current() const { return current_; }
    float target() const { return target_; }

private:
    float current_;
    float target_;
    float duration_ = 0;
    float rate_ = 0;
    bool rising_ = true;
};
