/*
 * Ties a physics body to the nodes that show it. The body stays out of the physics space until
 * launch; from then on followBody carries pictures, effects and floor shadow to wherever the body
 * has got. The ball's lasting pictures and the effects that may be stripped from it are kept in
 * separate lists.
 */
#include "events/basketball/court/BallBase.h"

#include <array>

#include "engine/scene/ParticleSystem.h"
#include "events/basketball/court/CourtLayout.h"
#include "events/round/Round.h"
#include "foundation/animation/SceneUtil.h"

using namespace engine;
using enum ChipSprites::Follow;

namespace {

constexpr std::array kSkins{"ball1.png", "ball2.png", "ball3.png", "ball4.png", "ball5.png", "ball6.png"};
constexpr Sheet kTipInGlow{.file = "moveeffect.png", .columns = 4, .frames = 4, .size = {77, 77}, .delay = 0.1F};
constexpr PhysicsBody::Surface kLeather{.type = CollisionType::Ball, .elasticity = 0.7F, .friction = 5};
constexpr float kBackspin = -10;  // Radians per second.
constexpr float kFloorShadowY = 45;

Sheet pickSkin() {
    return {
        .file = kSkins.at(pickScenery(kSkins.size()) - 1), .columns = 4, .frames = 4, .size = {90, 90}, .delay = 0.2F};
}

}  // namespace

BallBase::BallBase(Node& screen, Vec2 place)
    : lastPos(place),
      screen_(screen),
      body_(kMass, kMoment, place),
      picture_(playLooping(screen, pickSkin(), place, court::kBallZ)),
      floorShadow_(screen.addChild(create<Sprite>("ball_shadow1.png"), court::kFloorShadowZ)) {
    body_.addCircle({}, kRadius, kLeather);
    sprites_.add(picture_, PositionAndAngle);
    // Follows the place but not the spin, so the shading stays upright on a turning ball.
    sprites_.add(screen.addChild(create<Sprite>("ball_shadow.png"), court::kAboveBallZ), Position);
    // Gives the floor shadow its first place, since it is not one of sprites_.
    followBody();
    puff("ballback.plist", court::kNoticeZ);
}

void BallBase::launch(PhysicsSpace& space, Vec2 velocity) {
    space.add(body_);
    body_.setVelocity(velocity);
    body_.setAngularVelocity(kBackspin);
}

void BallBase::addFeverTrail() {
    effects_.add(screen_.addChild(create<ParticleSystem>("zeroball.plist"), court::kTrailZ), Position);
}

bool BallBase::canBeTippedFrom(Vec2 finger) const {
    const auto [width, height] = picture_->size();
    // The picture's box, divided by the court's scale, is carried into the court's coordinates,
    // which is where the finger is given.
    const Rect reach = picture_->toParent().apply(Rect{0, 0, width / court::kScale, height / court::kScale});
    // Open from the first touch of rim or board until a goal or the floor ends the chance.
    return rimTouched() && !goal && !floorTouched() && reach.contains(finger);
}

void BallBase::tipIn(Vec2 velocity) {
    body_.setVelocity(velocity);
    effects_.add(playLooping(screen_, kTipInGlow, position(), court::kTrailZ), PositionAndAngle);
}

void BallBase::followBody() {
    falling = falling || body_.velocity().y < 0;
    sprites_.syncShapeSprites();
    effects_.syncShapeSprites();
    drawShadow();
}

void BallBase::drawShadow() {
    floorShadow_->setPosition({position().x, kFloorShadowY});
}

void BallBase::bringToFront() {
    picture_->reorder(court::kBallZ);
}

void BallBase::vanish() {
    puff("balldisappeareffect.plist", court::kForegroundZ);
    sprites_.removeAll();
    effects_.removeAll();
    floorShadow_->removeFromParent();
}

void BallBase::puff(const char* particleFile, int z) {
    // A child of the screen and not tied to the body, so it plays on after vanish and then removes
    // itself.
    screen_.addChild(create<ParticleSystem>(particleFile), position(), z)->setRemovedWhenFinished(true);
}
