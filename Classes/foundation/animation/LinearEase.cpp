/*
 * Moves the value by dt * rate_ until it reaches or passes the target, then sets it to exactly the
 * target; a duration of 0 marks it as arrived.
 */
#include "foundation/animation/LinearEase.h"

void LinearEase::setTarget(float target, float seconds) {
    target_ = target;
    duration_ = seconds;
    rate_ = seconds == 0 ? 0 : (target - current_) / seconds;
    rising_ = target >= current_;
}

void LinearEase::step(float dt) {
    current_ += dt * rate_;
    if (duration_ == 0 || (rising_ ? current_ >= target_ : current_ <= target_)) {
        finish();
    }
}

void LinearEase::finish() {
    current_ = target_;
    duration_ = 0;
}
