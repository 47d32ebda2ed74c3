/*
 * Decides once a step what the runner meets. Each segment is tested for a landing before its
 * hurdles are, and a landing leads on to scoring, camera, state and any queued jump. If no segment
 * meets his feet while he runs, he starts to fall. Two memories link the steps: whether he has
 * been level with a hurdle, and which segment he last landed on.
 */
#include "events/hurdles/rules/ContactRules.h"

#include "events/hurdles/rules/HurdleFever.h"
#include "events/hurdles/rules/HurdleScoring.h"
#include "events/hurdles/rules/SegmentUtil.h"
#include "events/hurdles/runner/JumpControl.h"
#include "events/hurdles/runner/Player1.h"
#include "events/hurdles/track/HurdleMapLayer.h"
#include "events/hurdles/view/HurdleCamera.h"
#include "events/records/PlayRecords.h"
#include "events/round/Combo.h"
#include "events/round/Round.h"
#include "events/round/RoundClock.h"
#include "events/round/Shield.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"

using namespace engine;

namespace {

// A segment carries the runner a little beyond both of its ends.
constexpr float kGraceBefore = 2 * Player1::width();
constexpr float kGraceAfter = Player1::width();
// Between the middles of the runner and a hurdle.
constexpr float kTouchingDistance = (Player1::width() + Hurdle::HurdleWidth()) / 2;

}  // namespace

void ContactRules::crashCheck() {
    Player1& runner = run_.runner;
    bool supported = false;
    for (const Ref<Obstacle>& segment : run_.map.segments()) {
        runner.takeFootLift();
        if (feetMeet(*segment)) {
            supported = true;
            if (runner.hasAny(Player1::JUMPING | Player1::UNJI)) {
                RV::RVLog("CRASH");
                crashOnGround(*segment);
            }
        }
        for (Hurdle& hurdle : segment->hurdles) {
            checkHurdle(hurdle, segment->top);
        }
    }
    // Only after all segments are tested, since each test starts its path from the foot height of
    // the step before.
    runner.rememberFootY();

    if (!supported && runner.hasAny(Player1::NORMAL)) {
        runner.changeState(Player1::NORMAL, Player1::UNJI);
        run_.jump.onUnji();
    }
}

// By their whole path since the last step, so that no speed carries them through. Rising feet pass.
bool ContactRules::feetMeet(const Obstacle& segment) const {
    const auto top = static_cast<float>(segment.top);
    const Vec2 left{static_cast<float>(segment.x) - kGraceBefore, top};
    const Vec2 right{static_cast<float>(segment.end()) + kGraceAfter, top};
    const Vec2 from{run_.map.previousRunnerX(), run_.runner.previousFootY()};
    const Vec2 to{run_.map.runnerX(), run_.runner.footY()};
    return from.y >= to.y && SegmentUtil::isIntersect(left, right, from, to);
}

void ContactRules::checkHurdle(Hurdle& hurdle, int top) {
    if (hurdle.hit || std::abs(run_.map.runnerX() - static_cast<float>(hurdle.x)) > kTouchingDistance) {
        return;
    }
    // Set before the test for a hit and whatever his state. A hit clears it again; otherwise it
    // pays out at the next landing.
    overHurdle_ = true;

    const Player1& runner = run_.runner;
    const bool vulnerable = runner.hasAny(Player1::NORMAL | Player1::JUMPING) && !runner.hasAny(Player1::SUPER);
    if (vulnerable && runner.footY() <= static_cast<float>(top + hurdle.HurdleHeight()) &&
        runner.footY() + Player1::height() >= static_cast<float>(top)) {
        crashOnHurdle(hurdle);
    }
}

void ContactRules::crashOnGround(Obstacle& segment) {
    Player1& runner = run_.runner;
    runner.setY(static_cast<float>(segment.top));
    if (!runner.hasAny(Player1::REVIVE) && !run_.clock.isTimeOver()) {
        // Before the two memories below are renewed, because scoring reads both. A jump over a
        // hurdle onto the same segment earns the hurdle score alone; onto a new one, both scores.
        scoreLanding(segment);
    }
    run_.scoring.markWeeklyRecord();
    overHurdle_ = false;
    lastLanding_ = &segment;

    run_.camera.follow(segment.top);
    runner.startRun();
    RV::RVLog("run!!");
    runner.changeState(Player1::UNJI | Player1::JUMPING | Player1::REVIVE, Player1::NORMAL);
    // Last, because a queued jump takes off at once and must find the running state and picture
    // already set.
    run_.jump.onLanded();
}

void ContactRules::scoreLanding(const Obstacle& segment) {
    if (overHurdle_) {
        run_.scoring.onHurdleScore();
    }
    // He starts on the first segment, so reaching it is no feat.
    if (lastLanding_ != &segment && segment.x != 0) {
        run_.scoring.onGroundScore();
    }
}

void ContactRules::crashOnHurdle(Hurdle& hurdle) {
    overHurdle_ = false;
    // A smash returns before the shake, the shield and the combo, so it costs him nothing.
    if (run_.fever.smashesHurdles()) {
        hurdle.smash();
        return;
    }
    hurdle.knockOver();
    run_.layer.run(shakeAction({0, 0}));
    // A shield saves the gauge and the combo, but the hurdle still falls and he still blinks.
    if (run_.shield.absorb()) {
        Shield::flash(run_.layer);
    } else {
        run_.fever.onHit();
        breakCombo(*hwplay);
        playSound("crashonhurdle.mp3");
    }
    run_.map.setBalance();
    run_.runner.blink();
}
