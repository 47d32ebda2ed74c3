/*
 * Moves the bow and keeps its state, which goes from Ready through Drawing and Released to Flying,
 * and back to Ready. The scene calls countStep before steer at each step; the finger sets a speed
 * in between, and steer applies it along with the sway. Both hands and the nocked arrow are
 * children of one body, so moving that body moves the whole bow.
 */
#include "events/archery/Bow.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "events/archery/Wind.h"
#include "events/round/Dice.h"
#include "events/round/Round.h"
#include "foundation/animation/SceneUtil.h"
#include "foundation/sound/RVSoundEngine.h"
#include "shell/common/Layout.h"
#include "shell/state/GameSystem.h"

using namespace engine;

namespace {

constexpr Sheet kPullHint{.file = "aw_pull.png", .columns = 4, .frames = 4, .size = {75, 95}, .delay = 0.15F};
constexpr Vec2 kPadCentre{240, 100};
constexpr int kPadZ = 5;

constexpr Vec2 kRestPlace{0, 100};
constexpr int kBodyZ = 2;
// Within the body.
constexpr Vec2 kSight = kScreenCentre;
constexpr Vec2 kNockPlace{240, 170};
constexpr int kPartZ = 6;

constexpr int kStepsPerMove = 3;
// Has to be a multiple of kStepsPerMove, because steer drops a sway that falls on a step without a
// move.
constexpr int kStepsPerSway = 6;
// A finger this far from the pad's centre moves the bow by one point per move.
constexpr float kPadUnit = 25;
constexpr float kTopSpeed = 2;
// What the item against shaking leaves of the sway.
constexpr float kSteadiedSway = 0.9F;

constexpr float kPullTime = 0.2F;
constexpr float kSwingTime = 0.1F;
constexpr Vec2 kSwing{0, -180};
constexpr float kSwingDegrees = 70;
constexpr float kReturnTime = 0.2F;
constexpr int kReturnSpread = 50;

float speedFor(float offset) {
    // An offset of 10 gives 0.4 points per move, and one of 60 gives 2.4, which is cut to 2.
    return std::clamp(offset / kPadUnit, -kTopSpeed, kTopSpeed);
}

}  // namespace

Bow::Bow(Node& layer)
    : body_(layer.addChild(create<Layer>(), kRestPlace, kBodyZ)),
      hand_(body_->addChild(create<Sprite>("aw_hand1_1.png"), kSight, kPartZ)),
      nockedArrow_(create<Sprite>("aw_arrow1_2.png")),
      pullHint_(playLooping(layer, kPullHint, kPadCentre, kPadZ)),
      controller_(layer.addChild(create<Sprite>("aw_controler.png"), kPadCentre, kPadZ)) {
    body_->setSize(kScreenSize);
    hand_->setAnchor({0.5F, 0});
    body_->addChild(create<Sprite>("aw_hand1_2.png"), kSight, kPartZ)->setAnchor({0.5F, 1});
    body_->addChild(nockedArrow_, kNockPlace, kPartZ)->setAnchor({0.5F, 1});
    controller_->setVisible(false);
}

Vec2 Bow::aimingPoint() const {
    // Adds the positions without the body's rotation, so it holds while the bow is upright.
    return hand_->position() + body_->position();
}

void Bow::pullBow() {
    // The state stays Ready here; the draw begins with beginDrawing, after a full pull.
    nockedArrow_->run(act::moveTo(kPullTime, kSight));
    playSound("SE_pull.wav");
}

bool Bow::isFullPull(Vec2 finger) {
    // Heights grow upwards, so a full pull is a finger below the pad's centre. Level with it is
    // not enough.
    return finger.y < kPadCentre.y;
}

void Bow::beginDrawing() {
    state_ = State::Drawing;
    controller_->setVisible(true);
    pullHint_->setVisible(false);
    // Taken up by the next countStep, which makes the first drawn step number 0.
    restartCount_ = true;
}

void Bow::clacHandling(Vec2 finger) {
    const Vec2 offset = finger - kPadCentre;
    // Kept until the finger moves again, so a finger held still keeps the bow moving.
    aim_ = {speedFor(offset.x), speedFor(offset.y)};
}

void Bow::release() {
    // Without this check, lifting a finger before a full pull would shoot an arrow.
    if (state_ == State::Drawing) {
        state_ = State::Released;
    }
}

void Bow::countStep() {
    step_ = std::exchange(restartCount_, false) ? 0 : (step_ + 1) % kStepsPerSecond;
}

void Bow::steer() {
    const float lift = sway();
    if (step_ % kStepsPerMove == 0) {
        body_->setPosition(body_->position() + Vec2{aim_.x, aim_.y + lift});
    }
}

float Bow::sway() const {
    if (step_ % kStepsPerSway != 0) {
        return 0;
    }
    // Draws of 0 to 4 give 1 down to -1 in halves.
    const float sway = static_cast<float>(2 - drawBelow(5)) * 0.5F;
    return playInfo->uses(item::kSecond) ? sway * kSteadiedSway : sway;
}

void Bow::swingAway() {
    state_ = State::Flying;
    controller_->setVisible(false);
    nockedArrow_->setVisible(false);
    body_->run(act::together(act::moveBy(kSwingTime, kSwing), act::rotateTo(kSwingTime, kSwingDegrees)));
}

void Bow::comeBack() {
    // The bow can be pulled at once, while it is still on its way back.
    state_ = State::Ready;
    pullHint_->setVisible(true);
    nockedArrow_->setVisible(true);
    // The last pull left the arrow at the sight.
    nockedArrow_->setPosition(kNockPlace);

    const int shift = withRandomSign(drawBelow(kReturnSpread));
    const Vec2 place = kRestPlace + Vec2{static_cast<float>(shift), 0};
    // Both goals are absolute, so neither the steering nor the swing of the last shot carries over
    // to this one.
    body_->run(act::together(act::rotateTo(kReturnTime, 0), act::moveTo(kReturnTime, place)));
}
