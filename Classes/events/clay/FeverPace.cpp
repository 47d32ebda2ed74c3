/*
 * Turns the time spent in fever into a step from 1 to 25, and derives the difficulty from that
 * step. advance() is the only method that moves the step on; the others compute their values from
 * it afresh, so reset() eases them all at once.
 */
#include "events/clay/FeverPace.h"

#include <algorithm>
#include <utility>

#include "events/clay/AKGameInfo.h"
#include "events/round/Round.h"

namespace {

constexpr float kFeverStepTime = 2.25F;
constexpr int kLastStep = 25;
constexpr int kCrossfireStep = 7;

constexpr int kBaseSpeed = 140;
constexpr int kSpeedPerStep = 18;
constexpr int kTopSpeedStep = 10;

constexpr int kLastFullTermStep = 9;
constexpr int kShortestTermStep = 15;
constexpr float kTermLossPerStep = 0.05F;

// From these steps on the left side takes twice as long between targets as the right, then no longer than it.
constexpr int kHalfRateStep = 8;
constexpr int kFullRateStep = 11;

constexpr int kLastFullAimStep = 5;
constexpr float kAimLossPerStep = 0.02F;

constexpr int kHarshStep = 15;
constexpr float kHarshFactor = 1.5F;

}  // namespace

// A step lasts 2.25 s: step 2 comes at 2.25 s, the crossfire's step 7 at 13.5 s and the last at 54
// s. The exchange stands first in the condition because it must store the step on each call; the
// answer is true only on the call that arrives at step 7.
bool FeverPace::advance() {
    feverTime_ += kStep;
    const int step = std::min(kLastStep, static_cast<int>(feverTime_ / kFeverStepTime + 1));
    return std::exchange(step_, step) != step && step == kCrossfireStep;
}

bool FeverPace::isCrossfire() const {
    return step_ >= kCrossfireStep;
}

float FeverPace::speed() const {
    return static_cast<float>(kBaseSpeed + kSpeedPerStep * std::min(step_, kTopSpeedStep));
}

// Up to step 9 nothing is lost; step 12 takes 0.15 s off both ends, and from step 15 the loss
// stays at 0.3 s.
FeverPace::Terms FeverPace::terms() const {
    const int steps = std::clamp(step_, kLastFullTermStep, kShortestTermStep) - kLastFullTermStep;
    const float loss = kTermLossPerStep * static_cast<float>(steps);
    return {AKGameInfo::INIT_MINTERM - loss, AKGameInfo::INIT_MAXTERM - loss};
}

FeverPace::Terms FeverPace::crossfireTerms() const {
    const auto times = [terms = terms()](float factor) { return Terms{factor * terms.min, factor * terms.max}; };
    // Step 7, the first of the crossfire, falls here, as do the steps before it, when the clock
    // runs without sending anything.
    if (step_ < kHalfRateStep) {
        return times(4);
    }
    return times(step_ < kFullRateStep ? 2 : 1);
}

// Step 6 leaves 0.98 of the size, and the last step, 25, leaves 0.6.
float FeverPace::aimShare() const {
    return 1 - kAimLossPerStep * static_cast<float>(std::max(step_ - kLastFullAimStep, 0));
}

float FeverPace::penaltyFactor() const {
    return step_ >= kHarshStep ? kHarshFactor : 1;
}
