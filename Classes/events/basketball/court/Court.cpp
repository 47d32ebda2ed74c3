/*
 * Keeps the physics space with its floor and walls, the ring, the coins and the balls working
 * together. Each step advances the physics, then takes the coins touched meanwhile, then lets the
 * pictures follow their bodies. Contacts come back from the space through one rule, which finds
 * the ball, counts its hits, marks coins and reports misses. A throw launches the newest ball in
 * the list and at once appends its successor.
 */
#include "events/basketball/court/Court.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "events/basketball/BS2GameInformation.h"
#include "events/basketball/court/BallSpawn.h"
#include "events/basketball/court/CourtLayout.h"
#include "events/records/PlayRecords.h"
#include "foundation/animation/RVFuncHelper.h"
#include "foundation/sound/RVSoundEngine.h"

using namespace engine;

namespace {

// Chipmunk multiplies the elasticity and friction of the two shapes that meet, so these are
// factors on the ball's own values.
constexpr PhysicsBody::Surface kFloor{.type = CollisionType::Floor, .elasticity = 0.98F, .friction = 2};
constexpr PhysicsBody::Surface kWall{.type = CollisionType::Plain, .elasticity = 0.95F, .friction = 0.1F};
constexpr float kFloorY = 41;
constexpr float kBoundaryRadius = 5;
// A ball stays for so many seconds after its second bounce.
constexpr float kLingerTime = 2;

}  // namespace

Court::Court(Node& screen, std::function<void()> onMiss) : screen_(screen), onMiss_(std::move(onMiss)) {
    space_.setContactRule([this](const PhysicsBody& ball, const PhysicsBody& other, CollisionType otherType) {
        return onBallContact(ballOf(ball), other, otherType);
    });
    addBoundary();
    createBall();
}

// There is no ceiling, and a ball that leaves over a wall is simply gone.
void Court::addBoundary() {
    // The radius thickens the lines: the floor's upper face lies at 41 + 5 = 46, and the inner
    // faces of the walls at 5 and 595.
    const auto [width, height] = court::kSize;
    boundary_.addSegment({0, kFloorY}, {width, kFloorY}, kBoundaryRadius, kFloor);
    boundary_.addSegment({0, 0}, {0, height}, kBoundaryRadius, kWall);
    boundary_.addSegment({width, 0}, {width, height}, kBoundaryRadius, kWall);
    space_.add(boundary_);
}

void Court::step() {
    space_.step();
    coins_.takeTouched();
    for (BallBase& ball : balls_) {
        ball.followBody();
    }
    ring_.followBody();
}

void Court::throwBall(Vec2 velocity) {
    coins_.turnToNextArea();
    // The launch must precede createBall, which appends: from then on currentBall is the new ball.
    currentBall().launch(space_, velocity);
    createBall();
}

bool Court::tipIn(Vec2 finger) {
    const auto rebound =
        std::ranges::find_if(balls_, [finger](const BallBase& ball) { return ball.canBeTippedFrom(finger); });
    if (rebound == balls_.end()) {
        return false;
    }
    rebound->tipIn(ring_.getTipInShot(BS2GameInformation::TIPIN_TIME, rebound->position()));
    return true;
}

void Court::createBall() {
    // The combo counts as it stands now, before the ball just thrown has scored or missed.
    balls_.emplace_back(screen_, selectBallPosition(bs2play->combo));
}

BallBase& Court::ballOf(const PhysicsBody& body) {
    // Found by address. The body must belong to a ball that is still in the list, as the result is
    // dereferenced unchecked.
    return *std::ranges::find(balls_, &body, [](const BallBase& ball) { return &ball.body(); });
}

bool Court::onBallContact(BallBase& ball, const PhysicsBody& other, CollisionType otherType) {
    switch (otherType) {
        case CollisionType::Ball:
            // A ball on its way up is never knocked off its course.
            return ball.falling && ballOf(other).falling;
        case CollisionType::Board:
        case CollisionType::Rim:
            playSound(otherType == CollisionType::Board ? "se_backboard01.mp3" : "se_rim02.mp3");
            ++ball.rimHits;
            return true;
        case CollisionType::Floor:
            onFloor(ball);
            return true;
        case CollisionType::Coin:
            if (!ball.floorTouched()) {
                coins_.touch(other);
            }
            return false;
        case CollisionType::Intangible:
            return false;
        case CollisionType::Plain:
            break;
    }
    return true;
}

void Court::onFloor(BallBase& ball) {
    ball.removeEffects();
    if (!ball.goal && !ball.floorTouched()) {
        onMiss_();
    }
    // Tested for equality, so that further bounces while the ball lingers do not schedule a second
    // removal.
    if (++ball.floorHits == 2) {
        removeBall(ball);
    }
    playSound("bounce.mp3");
}

void Court::removeBall(BallBase& ball) {
    // The reference survives the delay because a list never moves its elements, whatever is added
    // or removed around them.
    screen_.run(act::sequence(act::delay(kLingerTime), RVFuncHelper::create([this, &ball] { removeBall_2(ball); })));
}

void Court::removeBall_2(BallBase& ball) {
    ball.vanish();
    balls_.remove_if([&ball](const BallBase& candidate) { return &candidate == &ball; });
}
