/*
 * Steers the two aims, which keep their columns and move only in height. On each trace an aim
 * picks a target by its side, flight direction and distance, and takes over its height.
 * Separately, a lock hides both sights behind an overlay until its timer has run down through
 * stepLock.
 */
#include "events/clay/Aims.h"

#include <cmath>
#include <limits>

#include "events/clay/Dish.h"
#include "events/round/Round.h"
#include "foundation/animation/SceneUtil.h"
#include "shell/common/Layout.h"

using namespace engine;

namespace {

constexpr BothSides<float> kColumns{.left = 190, .right = 290};
constexpr float kStartHeight = 100;
constexpr int kAimZ = 3;
// The lock opens with this much left on its timer.
constexpr float kUnlockTime = 0.2F;

}  // namespace

Aims::Aims(Node& layer, float scale)
    : aims_{addAim(layer, "ak_leftaim.png", kColumns.left), addAim(layer, "ak_rightaim.png", kColumns.right)},
      scale_(scale) {
    resize(1);
    setLocked(false);
}

// Runs while aims_ is still being built, so it may use only its arguments and no member.
Aims::Aim Aims::addAim(Node& layer, const char* file, float x) {
    const Sheet sheet{.file = file, .columns = 4, .frames = 4, .size = {55, 55}, .delay = 0.2F};
    Sprite* sight = playLooping(layer, sheet, {x, kStartHeight}, kAimZ);
    Sprite* lockOverlay = sight->addChild(create<Sprite>("ak_aimdisable.png"));
    lockOverlay->setAnchor({0, 0});
    return {sight, lockOverlay};
}

void Aims::traceTarget(std::span<Bird* const> targets) {
    // Without targets the aims stay at their last height; choose needs at least one.
    if (targets.empty()) {
        return;
    }
    for (const Side side : {Side::Left, Side::Right}) {
        aims_[side].sight->setPosition({kColumns[side], choose(side, targets).position().y});
    }
}

const Bird& Aims::choose(Side side, std::span<Bird* const> targets) const {
    // If this side watches none of the targets, the first one in the list is followed all the
    // same. Of two equally near, the earlier wins.
    const Bird* chosen = targets.front();
    float nearest = std::numeric_limits<float>::max();
    for (const Bird* target : targets) {
        const float distance = std::abs(kColumns[side] - target->position().x);
        if (watches(side, *target) && distance < nearest) {
            chosen = target;
            nearest = distance;
        }
    }
    return *chosen;
}

// The aim that a target meets first watches it until it has passed. Only a dish is then handed on to the other.
bool Aims::watches(Side side, const Bird& target) const {
    const float x = target.position().x;
    // With a reach of 27.5, a target flying right belongs to the left aim up to 190 + 27.5 =
    // 217.5, and a dish then to the right aim up to 317.5. Flying left, the hand-over is at 290 -
    // 27.5 = 262.5.
    const float reach = box(Side::Left).width / 2;
    if (target.isRightwards()) {
        const float handOver = kColumns.left + reach;
        return side == Side::Left ? x > 0 && x <= handOver
                                  : x > handOver && x <= kColumns.right + reach && isDish(&target);
    }
    const float handOver = kColumns.right - reach;
    return side == Side::Right ? x >= handOver && x <= kScreenSize.width
                               : x < handOver && x >= kColumns.left - reach && isDish(&target);
}

void Aims::resize(float share) {
    for (const Aim& aim : {aims_.left, aims_.right}) {
        aim.sight->setScale(scale_ * share);
    }
}

void Aims::lock() {
    // Locking again restarts the full time. The aims open kUnlockTime early, so they are shut for
    // about DISABLE_TIME - 0.2.
    lockTimer_ = DISABLE_TIME;
    setLocked(true);
}

void Aims::stepLock() {
    if (locked_) {
        lockTimer_ -= kStep;
        if (lockTimer_ <= kUnlockTime) {
            setLocked(false);
        }
    }
}

void Aims::setLocked(bool locked) {
    locked_ = locked;
    for (const Aim& aim : {aims_.left, aims_.right}) {
        aim.lockOverlay->setVisible(locked);
        // Hiding the sight would hide its overlay with it.
        aim.sight->setOpacity(locked ? 0 : 255);
    }
}
