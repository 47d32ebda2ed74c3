/*
 * Turns a drag into a launch velocity: hold marks its start, pull moves its end, and release
 * answers once and forgets the finger.
 */
#include "events/basketball/Slingshot.h"

#include <algorithm>

#include "foundation/text/RVLog.h"

using namespace engine;

namespace {

constexpr float kSpeedPerPoint = 4;
constexpr float kTopSpeed = 1200;
// A throw takes more than both.
constexpr float kTapTime = 0.1F;
constexpr float kTwitchLength = 30;
constexpr int kMostSamples = 99;

// Shortens without turning: (900, 1200) has length 1500 and becomes (720, 960). At 4 per point, a
// drag of 300 points reaches the top speed.
Vec2 limitV(Vec2 velocity) {
    const float speed = velocity.length();
    return speed > kTopSpeed ? velocity * (kTopSpeed / speed) : velocity;
}

}  // namespace

void Slingshot::hold(const Touch& touch, float now) {
    click_ = {touch.id, touch.location, touch.location};
    touchStartTime_ = now;
    samples_ = 1;
}

void Slingshot::pull(Vec2 point) {
    if (!click_) {
        return;
    }
    click_->current = point;
    samples_ = std::min(samples_ + 1, kMostSamples);
}

Vec2 Slingshot::velocity() const {
    if (!click_) {
        return {};
    }
    return -limitV((click_->current - click_->start) * kSpeedPerPoint);
}

std::optional<Vec2> Slingshot::release(float now) {
    RV::RVLog("counter !! %", samples_);
    const bool throws =
        click_ && now > touchStartTime_ + kTapTime && (click_->current - click_->start).length() > kTwitchLength;
    // Read before drop, after which velocity() would answer zero.
    const std::optional<Vec2> result = throws ? std::optional(velocity()) : std::nullopt;
    drop();
    return result;
}
