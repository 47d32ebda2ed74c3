/*
 * Keeps the fever state beside a gauge whose value lives in the progress bar itself. enter stops
 * the round clock and leave restarts it, so the two must be called in pairs.
 */
#include "events/round/Fever.h"

#include "engine/actions/Actions.h"
#include "events/round/RoundClock.h"
#include "foundation/animation/RVFuncHelper.h"
#include "foundation/sound/RVSoundEngine.h"

using namespace engine;

Fever::Fever(Node& parent, const Placement& gauge, RoundClock& clock)
    : clock_(clock), bar_(create<ProgressBar>("ui_zerobar_front.png")) {
    for (Sprite* part : std::initializer_list<Sprite*>{create<Sprite>("ui_zerobar_back.png"), bar_}) {
        parent.addChild(part, gauge.position, gauge.z)->setRotation(gauge.rotation);
    }
}

void Fever::enter(const char* cheer) {
    playSound("RetroSpace.mp3");
    if (cheer != nullptr) {
        playSound(cheer);
    }
    playSound("fever.mp3");
    on_ = true;
    clock_.pauseStopWatch2();
}

// The gauge is left as it is. If it still stood at 100 here, isDue would be true again while the
// round lasts.
void Fever::leave() {
    playSound("hotshots.mp3");
    playSound("exitzero.mp3");
    on_ = false;
    clock_.resumeStopWatch2();
}

bool Fever::isDue() const {
    return !on_ && gauge() >= 100 && !clock_.isTimeOver();
}

// The change is added to the gauge, so a drain has to be negative: -0.5 takes 40 to 39.5.
bool Fever::drain(float change) {
    if (on_) {
        add(change);
    }
    return isSpent();
}

FeverBackdrop::FeverBackdrop(Node& layer, float scale) : picture_(layer.addChild(create<ProgressBar>("back0.png"))) {
    picture_->setAnchor({0, 0});
    picture_->setScale(scale);
}

// whenDone runs only once the picture is fully shown, after kWipeTime.
void FeverBackdrop::wipeIn(std::function<void()> whenDone) {
    picture_->run(act::sequence(act::progressFromTo(kWipeTime, 0, 100), RVFuncHelper::create(std::move(whenDone))));
}

void FeverBackdrop::wipeOut() {
    picture_->run(act::progressFromTo(kWipeTime, 100, 0));
}
