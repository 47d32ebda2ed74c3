/*
 * Counts remaining_ down by kStep on each call of step, which also triggers the hurry-up warning,
 * the bonus time and the end of the round. A pause stops only the subtraction, so step may go on
 * being called.
 */
#include "events/round/RoundClock.h"

#include "engine/ui/BitmapLabel.h"
#include "events/round/Round.h"
#include "foundation/animation/SceneUtil.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RV_Util.h"
#include "shell/state/GameSystem.h"

using namespace engine;

namespace {

constexpr Sheet kRinging{.file = "ui_time2.png", .columns = 2, .frames = 2, .size = {85, 75}, .delay = 0.05F};
constexpr Sheet kBonusBurst{.file = "bonustime.png", .columns = 6, .frames = 6, .size = {135, 135}, .delay = 0.08F};
constexpr Vec2 kIconPlace{431, 277};
constexpr Vec2 kLabelPlace{431, 274};
constexpr float kHurryTime = 10;
constexpr double kBonusShare = 0.1;

}  // namespace

// remaining_ is initialised from initGameTime_, so that member must stay declared before it. With
// the time item, a 60-second round gets 6 seconds of bonus.
RoundClock::RoundClock(Node& layer, Node& labelParent, int iconZ, int initGameTime)
    : layer_(layer),
      initGameTime_(static_cast<float>(initGameTime)),
      remaining_(initGameTime_),
      bonusTime_(playInfo->uses(item::kTime) ? static_cast<float>(kBonusShare * initGameTime) : 0),
      icon_(layer.addChild(create<Sprite>("ui_time1.png"), kIconPlace, iconZ)),
      hurryIcon_(playLooping(layer, kRinging, kIconPlace, iconZ)),
      bonusIcon_(layer.addChild(create<Sprite>("ui_time3.png"), kIconPlace, iconZ)),
      label_(labelParent.addChild(create<BitmapLabel>("", "time1.fnt"), kLabelPlace, 2)) {
    hurryIcon_->setVisible(false);
    bonusIcon_->setVisible(false);
    setRemainTime(remaining_);
}

bool RoundClock::step() {
    if (!paused_) {
        remaining_ -= kStep;
    }
    // The limit is in the event's own seconds, not those on the label. The exchange sets the flag,
    // so the warning comes once.
    if (remaining_ <= kHurryTime && !std::exchange(hurryWarned_, true)) {
        setTimeWarning();
    }
    if (remaining_ >= 0) {
        setRemainTime(remaining_);
        return false;
    }
    // The bonus icon's visibility doubles as the flag that the bonus time has begun.
    if (bonusTime_ > 0 && !bonusIcon_->isVisible()) {
        setBonusTime();
    }
    // With 6 bonus seconds the round ends at -6; without any, on the first step below zero. The
    // exchange makes later steps answer false.
    return remaining_ <= -bonusTime_ && !std::exchange(timeOver_, true);
}

void RoundClock::pauseStopWatch2() {
    paused_ = true;
    hurryIcon_->pause();
}

void RoundClock::resumeStopWatch2() {
    paused_ = false;
    hurryIcon_->resume();
}

void RoundClock::setTimeWarning() {
    playSound("hurryup.mp3");
    icon_->setVisible(false);
    hurryIcon_->setVisible(true);
}

void RoundClock::setRemainTime(float seconds) {
    // Scales to BASETIME: half of initGameTime_ left shows half of BASETIME, whatever the event's
    // length.
    label_->setText(RV_Util::stringWithFormat("%.0f", seconds * BASETIME / initGameTime_));
}

void RoundClock::setBonusTime() {
    // The plain icon is already hidden, because the warning comes before zero is reached.
    hurryIcon_->setVisible(false);
    bonusIcon_->setVisible(true);
    label_->setVisible(false);
    playSound("bonustime.mp3");
    playOnce(layer_, kBonusBurst, kIconPlace, 10);
}
