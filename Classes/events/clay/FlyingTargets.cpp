/*
 * Launches targets when the two spawn clocks strike, flies them, and picks out what a shot hits.
 * The list flying_ holds plain pointers to children of the scene, so a target has to leave both
 * together, through remove(). New ones are appended, which keeps the list oldest first.
 */
#include "events/clay/FlyingTargets.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "events/clay/AngryGameScene.h"
#include "events/clay/Dish.h"
#include "events/clay/NotDish.h"
#include "events/round/Dice.h"
#include "events/round/Round.h"
#include "foundation/text/RVLog.h"

using namespace engine;

namespace {

// Until the crossfire, one target in so many comes from the left.
constexpr int kRightwardsOdds = 5;
constexpr float kCrossfireExtraTerm = 0.45F;
// A bird takes the place of a dish, so the left gun is given this many more seconds to find one.
constexpr float kBirdGrace = 1.5F;

}  // namespace

// The clocks are asked before the other conditions, so they move on even when nothing may be sent.
// Otherwise they would fall behind during a lock and then strike in a burst. In the crossfire the
// main clock sends targets leftwards only, and the second clock sends the rightward ones.
void FlyingTargets::createFlyingProc(bool aimsLocked) {
    const FeverPace& pace = info_.pace;
    if (info_.mainSpawn.strikes(info_.elapsed, pace.terms()) && !aimsLocked) {
        createFlying(!pace.isCrossfire() && drawBelow(kRightwardsOdds) == 0);
    }
    if (info_.crossfireSpawn.strikes(info_.elapsed, pace.crossfireTerms(), kCrossfireExtraTerm) && !aimsLocked &&
        pace.isCrossfire()) {
        createFlying(/*rightwards=*/true);
    }
}

void FlyingTargets::createFlying(bool rightwards) {
    Bird* target = nullptr;
    if (fever_.isOn() && drawBelow(info_.birdOdds) == 0) {
        target = create<NotDish>(scene_, getVelocity());
        info_.lastShot.left += kBirdGrace;
    } else {
        target = create<Dish>(getVelocity());
    }
    scene_.addChild(target)->initFlying(rightwards, fever_.isOn());
    flying_.push_back(target);
}

float FlyingTargets::getVelocity() const {
    RV::RVLog("zerostep = %", info_.pace.step());
    return info_.pace.speed();
}

void FlyingTargets::moveFlying() {
    // Loops over a copy, since remove() erases from flying_.
    for (Bird* target : std::vector(flying_)) {
        target->setNextPath(kStep);
        if (target->isFinished()) {
            remove(target);
        }
    }
}

// A target counts by its centre, not by its outline. With two dishes and a bird in the box, only
// the dishes are returned; with two birds alone, both are. An empty list means a miss.
std::vector<Bird*> FlyingTargets::hitIn(const Rect& box) const {
    std::vector<Bird*> hit;
    std::ranges::copy_if(flying_, std::back_inserter(hit),
                         [&](const Bird* target) { return box.contains(target->position()); });
    if (std::ranges::any_of(hit, isDish)) {
        std::erase_if(hit, std::not_fn(isDish));
    }
    return hit;
}

// The scene's hold on the target ends here, so the pointer must not be used afterwards.
void FlyingTargets::remove(Bird* target) {
    std::erase(flying_, target);
    target->removeFromParent();
}
