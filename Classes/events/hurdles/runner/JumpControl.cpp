/*
 * Turns touches into jumps and moves the runner up and down. A press jumps at once if he is
 * running and is otherwise kept for the landing, and lifting the finger cuts the rise, so a longer
 * touch can give a higher jump. A lift that comes too early is remembered, and the cut is made
 * once the least rise time is over. While he is being revived, touches only update whether the
 * finger is down.
 */
#include "events/hurdles/runner/JumpControl.h"

#include "engine/actions/Actions.h"
#include "events/hurdles/HWInnerVar.h"
#include "events/hurdles/runner/Player1.h"
#include "events/hurdles/track/HurdleMapLayer.h"
#include "events/records/PlayRecords.h"
#include "events/round/Round.h"
#include "foundation/animation/SceneUtil.h"
#include "foundation/sound/RVSoundEngine.h"

using namespace engine;

namespace {

// The briefest tap rises at full speed for this long.
constexpr float kLeastRiseTime = 1.0F / 15;
// Lifting after 1/15 second finds the 350 of the leap down to about 297, and leaves about 99.
constexpr float kCutDivisor = 3;

constexpr Sheet kDust{.file = "hw_landing.png", .columns = 4, .frames = 4, .size = {90, 35}, .delay = 0.05F};
constexpr int kDustZ = 10;

}  // namespace

void JumpControl::press() {
    fingerDown_ = true;
    if (runner_.hasAny(Player1::REVIVE)) {
        return;
    }
    if (runner_.hasAny(Player1::NORMAL)) {
        defaultJump();
    } else {
        jumpRequested_ = true;
    }
}

void JumpControl::release() {
    fingerDown_ = false;
    if (runner_.hasAny(Player1::REVIVE)) {
        return;
    }
    if (hasRisenLongEnough()) {
        cutJump();
    } else {
        shortTap_ = true;
    }
}

void JumpControl::moveMan(float dt) {
    if (runner_.hasAny(Player1::NORMAL)) {
        return;
    }
    verticalSpeed_ += dt * HWInnerVar::hurdleG;
    // Just once in a jump, at the first step in which he sinks.
    if (verticalSpeed_ < 0 && !std::exchange(apexPassed_, true)) {
        runner_.decreaseManAfterJump();
    }
    runner_.setY(runner_.position().y + dt * verticalSpeed_);
}

void JumpControl::resJumpCheck() {
    if (shortTap_ && hasRisenLongEnough()) {
        shortTap_ = false;
        cutJump();
    }
}

void JumpControl::onUnji() {
    // So that he falls from rest, and not with a speed left over from his last jump.
    verticalSpeed_ = 0;
    // He keeps running in the air.
    apexPassed_ = true;
}

void JumpControl::onLanded() {
    if (std::exchange(jumpRequested_, false)) {
        // With the finger already up, the kept press counts as a tap and gets the least rise,
        // timed from this landing.
        shortTap_ = !fingerDown_;
        defaultJump();
    }
}

void JumpControl::launch(float speed) {
    runner_.changeState(Player1::UNJI, Player1::REVIVE);
    jumpRequested_ = false;
    takeOff(speed);
}

void JumpControl::defaultJump() {
    touchTime_ = hwplay->elapsed;
    takeOff(HWInnerVar::leapVelocity);
    playSound("normaljump.mp3");
    raiseDust();
}

void JumpControl::takeOff(float speed) {
    runner_.changeState(Player1::NORMAL, Player1::JUMPING);
    runner_.setFrame(HurdleMan::COMMAND::Jump);
    verticalSpeed_ = speed;
    apexPassed_ = false;
}

void JumpControl::raiseDust() {
    if (const Obstacle* segment = map_.segmentAt(map_.runnerX())) {
        auto [animation, dust] = SceneUtil::playAnimation(kDust, false);
        // A child of the map, so that it stays behind on the track while he keeps his place on the
        // screen.
        map_.addChild(dust, {map_.runnerX(), static_cast<float>(segment->top)}, kDustZ)->setAnchor({0.5F, 0});
        dust->run(act::sequence(std::move(animation), act::delay(0.3F), deleteSprite()));
    }
}

bool JumpControl::hasRisenLongEnough() const {
    // Half a step of slack, or the rounding of the play time would make some taps a step higher than others.
    return hwplay->elapsed - touchTime_ >= kLeastRiseTime - kStep / 2;
}

void JumpControl::cutJump() {
    if (verticalSpeed_ > 0) {
        verticalSpeed_ /= kCutDivisor;
    }
}
