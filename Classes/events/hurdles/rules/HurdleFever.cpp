/*
 * Carries a fever from its start to its end. Scores fill the gauge, and once it is due the fever
 * quickens the pace, slides in a backdrop and blows hurdles away. A steady drain, hits and falls
 * lower the gauge, and when it is spent the pace and the looks go back. Time is counted only
 * during a fever and sets both its step and how long hurdles are smashed.
 */
#include "events/hurdles/rules/HurdleFever.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "events/hurdles/HWGameInformation.h"
#include "events/hurdles/HWInnerVar.h"
#include "events/hurdles/runner/Player1.h"
#include "events/hurdles/track/HurdleMapLayer.h"
#include "events/hurdles/view/CourseLayout.h"
#include "events/hurdles/view/HurdleCamera.h"
#include "events/records/PlayRecords.h"

using namespace engine;
using namespace HWInnerVar;

namespace {

constexpr Fever::Placement kGauge{.position = {240, 28}};

constexpr int kFeverSpeedLevel = 13;
constexpr float kSpeedUpTime = 3;
constexpr float kSlowDownTime = 5;
constexpr float kSmashingTime = 7;
constexpr float kFeverStepTime = 5;
constexpr int kLastFeverStep = 6;

// The backdrop comes in from the right and goes out to the left.
constexpr float kBackdropBefore = 500;
constexpr float kBackdropDuring = -140;
constexpr float kBackdropAfter = -740;

}  // namespace

HurdleFever::HurdleFever(const RunParts& run, Node& display)
    : run_(run),
      fever_(display, kGauge, run.clock),
      backdrop_(run.layer.addChild(create<Sprite>("hw_zero.png"), {kBackdropBefore, 0}, course::kFeverBackdropZ)) {
    backdrop_->setAnchor({0, 0});
    backdrop_->setScale(2);
}

bool HurdleFever::smashesHurdles() const {
    return isOn() && seconds_ < kSmashingTime;
}

void HurdleFever::onScore() {
    fever_.add(isOn() ? INC_VALUE_IN_ZERO : INC_VALUE_IN_NORMAL);
    if (fever_.isDue()) {
        onEnterZeroMode();
    }
}

void HurdleFever::onHit() {
    change(isOn() ? CRASH_DEC_VALUE_IN_ZERO : CRASH_DEC_VALUE_IN_NORMAL);
}

void HurdleFever::onFall() {
    // Takes all that is in the gauge, however full, where a hit takes a fixed 40.
    change(isOn() ? -fever_.gauge() : CRASH_DEC_VALUE_IN_NORMAL);
}

void HurdleFever::advance(float dt) {
    if (!isOn()) {
        return;
    }
    seconds_ += dt;
    // Steps last 5 seconds: at 12 seconds this is 12 / 5 + 1 = 3.4, cut to 3, and from 25 seconds
    // on it stays at 6.
    const int step = std::min(static_cast<int>(seconds_ / kFeverStepTime + 1), kLastFeverStep);
    // The first step equals the value already stored, so the pace is set again only from the
    // second step on.
    if (std::exchange(run_.info.feverStep, step) != step) {
        setPace(kFeverSpeedLevel, kSpeedUpTime);
    }
}

void HurdleFever::drain() {
    if (fever_.drain(ZERO_DEC_VALUE)) {
        onExitZeroMode();
    }
}

void HurdleFever::change(float amount) {
    fever_.add(amount);
    if (fever_.isSpent()) {
        onExitZeroMode();
    }
}

void HurdleFever::onEnterZeroMode() {
    fever_.enter();
    setPace(kFeverSpeedLevel, kSpeedUpTime);
    run_.runner.showFever(true);
    // An earlier fever leaves it at -740, so it must go back to the right before it can slide in.
    backdrop_->setPosition({kBackdropBefore, 0});
    slideBackdropTo(kBackdropDuring);
    blowHurdlesAway();
}

void HurdleFever::onExitZeroMode() {
    fever_.leave();
    seconds_ = 0;
    run_.info.feverStep = 1;
    setPace(0, kSlowDownTime);
    run_.runner.showFever(false);
    slideBackdropTo(kBackdropAfter);
}

void HurdleFever::setPace(int speedLevel, float seconds) {
    // Before the ease, which reads the level for its target: level 13 gives 6 + 0.3 * 13 = 9.9.
    hwplay->speedLevel = speedLevel;
    run_.info.easeSpeed(seconds);
    run_.camera.feelSpeed(speedLevel);
}

void HurdleFever::slideBackdropTo(float x) {
    backdrop_->stopAllActions();
    backdrop_->run(act::moveTo(1, {x, 0}));
}

// Those of the segment at the left edge of the screen.
void HurdleFever::blowHurdlesAway() {
    for (const Ref<Obstacle>& segment : run_.map.segments()) {
        if (static_cast<float>(segment->end()) >= run_.map.travelled()) {
            std::ranges::for_each(segment->hurdles, &Hurdle::blowAway);
            return;
        }
    }
}
