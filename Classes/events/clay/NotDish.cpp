/*
 * Flies a live bird and reports to the scene when it is shot. It does not remove itself, as
 * killBird() does that once damaged() has returned.
 */
#include "events/clay/NotDish.h"

#include <array>

#include "events/clay/AngryGameScene.h"
#include "events/round/Dice.h"
#include "foundation/animation/SceneUtil.h"

namespace {

// Both are drawn flying to the right.
constexpr std::array kPlumages{"ak_bird1.png", "ak_bird2.png"};

}  // namespace

void NotDish::initFlying(bool rightwards, bool /*fever*/) {
    initABC(rightwards);
    const char* plumage = drawFrom(kPlumages);
    createAnimation({.file = plumage, .columns = 11, .frames = 11, .size = {42, 20}})->setMirrored(!rightwards);
}

void NotDish::damaged() {
    scene_.onShotBird();
}
