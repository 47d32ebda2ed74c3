/*
 * Runs the play of a round. Each update moves the court on, then lets the referee look for goals,
 * steps the clock, judges earlier goals and drains the fever. Touches take another path: a finger
 * may tip in a ball or else hold the slingshot, whose pull is drawn as a guide and whose release
 * throws the ball. Both paths share the current ball, the fever and the play time, which times a
 * hold as well as a goal.
 */
#include "events/basketball/GameScreen.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "events/basketball/BS2BasketGame.h"
#include "events/basketball/court/CourtLayout.h"
#include "events/records/PlayRecords.h"
#include "events/round/Round.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "shell/common/Layout.h"

using namespace engine;

namespace {

constexpr int kViewReturnTag = 1192227;
// Room for the ball above the top of its path.
constexpr float kHeadroom = 15;

// A finger that crosses one of them gives its aim up.
constexpr float kLeftEdge = 20;
constexpr float kRightEdge = 460;
constexpr float kBottomEdge = 10;

}  // namespace

// The court gets its miss callback before referee_ exists, since members are built in the order of
// their declaration. It may be called only once construction is done.
GameScreen::GameScreen(BasketGame& scene)
    : scene_(scene),
      tracer_(*this, scene.info().longGuide),
      graphics_(*this),
      court_(*this, [this] { referee_.onNoGoal(); }),
      referee_(scene, *this, court_, graphics_) {
    setAnchor({0, 0});
    setScale(court::kScale);
}

GameScreen::~GameScreen() {
    engine::log("~GameScreen");
}

void GameScreen::startGame() {
    setTouchEnabled(true);
    scheduleUpdate();
}

void GameScreen::update(float /*dt*/) {
    // The frame's dt is ignored. Play time grows by the same step in each update, so hold times
    // and goal times count updates, not real time.
    now_ += kStep;
    court_.step();
    // After the court's step, because a goal is found by comparing a ball's place before and after
    // it.
    referee_.checkGoal(now_);
    timeProcess();
    referee_.judgeCleanShot(now_);
    if (scene_.fever().isOn()) {
        court_.ring().movingPostProc(scene_.info().phaseGoals);
    }
    scene_.updateScoreFnt();
    referee_.drainFever();
}

void GameScreen::timeProcess() {
    if (scene_.clock().step()) {
        setTouchEnabled(false);
        dropAim(/*viewDelay=*/0.7F);
        scene_.timeOver();
    }
}

bool GameScreen::touchBegan(const Touch& touch) {
    // A tip-in is tried first, and one that succeeds does not start an aim. It works even while
    // another finger holds the slingshot.
    if (!tipIn(touch.location) && !slingshot_.isHeld()) {
        slingshot_.hold(touch, now_);
        if (scene_.fever().isOn()) {
            court_.coins().refill();
        }
    }
    return true;
}

void GameScreen::touchMoved(const Touch& touch) {
    if (!slingshot_.isHeldBy(touch)) {
        return;
    }
    slingshot_.pull(touch.location);
    showTracer(slingshot_.velocity());
    if (isAtEdge(touch.location)) {
        cancelCatch();
    }
}

void GameScreen::touchEnded(const Touch& touch) {
    if (!slingshot_.isHeldBy(touch)) {
        return;
    }
    if (const std::optional<Vec2> velocity = slingshot_.release(now_)) {
        showTracer(*velocity);
        throwBall(*velocity);
    }
    tracer_.hideTracer();
    bringViewBack(0.2F, 0.3F);
}

void GameScreen::touchCancelled(const Touch& touch) {
    if (slingshot_.isHeldBy(touch)) {
        dropAim(/*viewDelay=*/0);
    }
}

bool GameScreen::tipIn(Vec2 finger) {
    bool& ready = scene_.info().tipInReady;
    if (!ready || !court_.tipIn(localPoint(finger))) {
        return false;
    }
    ready = false;
    scene_.hideTipInSprite();
    playSound("se_usetipin.mp3");
    return true;
}

void GameScreen::showTracer(Vec2 velocity) {
    // Combo 3 in a fever gives 0.2 + 0.14 = 0.34 s; a gauge of 50 outside it gives 0.3 s.
    const float reach =
        scene_.fever().isOn() ? Tracer::reachInFever(bs2play->combo) : Tracer::reachOutsideFever(scene_.getFever());
    tracer_.showTracer(court_.currentBall().position(), velocity, reach);
    keepApexInView(velocity.y);
}

void GameScreen::throwBall(Vec2 velocity) {
    if (scene_.fever().isOn()) {
        court_.currentBall().addFeverTrail();
        playSound("se_throwballinzero.mp3");
    } else {
        playSound("throw.mp3");
    }
    RV::RVLog("throw % %", -velocity.x, -velocity.y);
    court_.throwBall(velocity);
}

bool GameScreen::isAtEdge(Vec2 finger) const {
    const Vec2 scaled = finger * court::kScale;
    return scaled.x < kLeftEdge || scaled.x > kRightEdge || scaled.y < kBottomEdge;
}

void GameScreen::cancelCatch() {
    dropAim(/*viewDelay=*/0);
    scene_.parent()
        ->addChild(create<Sprite>("touchhere.png"), kScreenCentre)
        ->run(act::sequence(act::blink(1.2F, 4), deleteSprite()));
}

void GameScreen::dropAim(float viewDelay) {
    slingshot_.drop();
    tracer_.hideTracer();
    bringViewBack(viewDelay, 0.5F);
}

void GameScreen::keepApexInView(float upwardSpeed) {
    // The height gained is v * v / 2g. A downward throw gains 0, so the ball's own height decides.
    const float rise = std::max(upwardSpeed, 0.0F) * upwardSpeed / (2 * PhysicsSpace::kGravity);
    const float top = court_.currentBall().position().y + rise + kHeadroom;
    if (top >= court::kSize.height) {
        // A slide home left over from the last throw would fight the new position.
        stopActions(kViewReturnTag);
        setPosition({0, court::kSize.height - top});
    }
}

void GameScreen::bringViewBack(float delay, float seconds) {
    if (position() != Vec2{}) {
        run(act::sequence(act::delay(delay), act::moveTo(seconds, {})), kViewReturnTag);
    }
}
