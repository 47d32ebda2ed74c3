/*
 * Builds the hub's top bar and runs three things beside it: the server clock, the refilling of
 * hearts and the back key. A time request ends in finishSyncTime, which stores the offset between
 * the server's clock and the device's, ends free play that has run out, and counts the load step
 * if the hub's entry is waiting. Hearts are refilled only while synced_ is set. The amounts shown
 * are plain labels that others must update after changing the stored values.
 */
#include "shell/hub/IntroHead.h"

#include <cstdint>
#include <optional>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressBar.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "foundation/save/NSDefault.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "foundation/widgets/RVModalAlert.h"
#include "services/server/Kestrand.h"
#include "services/server/Replies.h"
#include "shell/common/Messages.h"
#include "shell/hub/HeartRow.h"
#include "shell/hub/UIMediator.h"
#include "shell/state/GameSystem.h"
#include "shell/state/Purse.h"

using namespace engine;

namespace {

constexpr Vec2 kAboveScreen{0, 350};
constexpr Vec2 kBarPlace{240, 0};
constexpr Vec2 kRubyPlace{58, 15};
constexpr Vec2 kRubyPlusPlace{71, 15};
constexpr Vec2 kGoldPlace{175, 15};
constexpr Vec2 kGoldPlusPlace{189, 15};
constexpr Vec2 kHeartPlusPlace{344, 15};
constexpr Vec2 kStarPlace{374, 17};
constexpr Vec2 kLevelPlace{372, 15};
constexpr Vec2 kExpBarPlace{425, 16};
constexpr Vec2 kExpPlace{425, 15};
constexpr Vec2 kBackHintPlace{240, 20};

constexpr Blockers::Look kSyncLook{.dimming = {0, 0, 0, 180}, .spinnerPlace = {240, 150}};

constexpr float kExpFillSeconds = 0.5F;
constexpr float kSecondsToQuit = 2;
constexpr std::int64_t kFreePlaySeconds = 86400;

// Whether any header has set the clock from a proper time of the server's. Until then the clock is the device's own.
bool clockIsSet = false;

// The anchor is at the middle of the right edge, so a longer number grows to the left and never
// runs into the plus button beside it.
Label* addAmount(Node& parent, int amount, Vec2 rightEnd) {
    auto* label = parent.addChild(create<BitmapLabel>(std::to_string(amount), "main1.fnt"), rightEnd, 2);
    label->setAnchor({1, 0.5F});
    return label;
}

// The gold was paid for a day: a server's clock that is behind the purchase has not used any of it up.
void expireFreePlay(int now) {
    // Without a stored time this is 0, which makes the free play count as long expired.
    const std::int64_t boughtAt = saveData->getValue(savekey::kFreeTodayTime, 0);
    // Bought at 1000, free play still holds at 87400 and ends at 87401. A clock at 900 gives -100
    // and changes nothing.
    if (purse::hasFreePlay() && now - boughtAt > kFreePlaySeconds) {
        saveData->setKeyValue(savekey::kFreeToday, 0);
    }
}

}  // namespace

IntroHead::IntroHead() : blockers_(kSyncLook) {}

IntroHead::~IntroHead() {
    kestrand->removeCommand(this);
}

void IntroHead::init() {
    // The header starts out of view, and HubMenu slides it down.
    setPosition(kAboveScreen);
    setBackKeyEnabled(true);

    addChild(create<Sprite>("main_head.png"), kBarPlace)->setAnchor({0.5F, 0});
    addChild(create<Sprite>("main_levelstar.png"), kStarPlace, 2);
    addButtons();
    rubyLabel_ = addAmount(*this, NSDefault::getRuby(), kRubyPlace);
    goldLabel_ = addAmount(*this, NSDefault::getGold(), kGoldPlace);
    hearts_ = addChild(create<HeartRow>(), 2);

    RV::RVLog("EXP : %", purse::experience());
    levelLabel_ = addChild(create<BitmapLabel>("", "main2.fnt"), kLevelPlace, 2);
    expBar_ = addChild(create<ProgressBar>("main_level.png"), kExpBarPlace, 1);
    expLabel_ = addChild(create<BitmapLabel>("", "main2.fnt"), kExpPlace, 2);
    // This comes after both level labels are made, because showLevel writes to them.
    expBar_->setPercentage(showLevel());

    schedule("checkBackKey", [this](float dt) { checkBackKey(dt); });
    // It runs from the start but does nothing until the clock has been synchronised.
    schedule("timeChecker", [this](float) { timeChecker(); });
}

void IntroHead::addButtons() {
    auto* menu = addChild(create<Menu>(), 2);
    menu->addChild(create<ImageMenuItem>("main_plus.png", [this] { RUBYPLUS(); }), kRubyPlusPlace);
    menu->addChild(create<ImageMenuItem>("main_plus.png", [this] { COINPLUS(); }), kGoldPlusPlace);
    menu->addChild(create<ImageMenuItem>("main_plus.png", [this] { HEARTPLUS(); }), kHeartPlusPlace);
}

void IntroHead::RUBYPLUS() {
    playSound("select.mp3");
    hub().showRubyShop();
    RV::RVLog("RUBYPLUS");
}

void IntroHead::COINPLUS() {
    playSound("select.mp3");
    hub().showGoldShop();
    RV::RVLog("COINPLUS");
}

void IntroHead::HEARTPLUS() {
    playSound("select.mp3");
    hub().showHeartShop();
    RV::RVLog("HEARTPLUS");
}

// Changes the label only; the stored gold must already have been changed by the caller.
void IntroHead::setGold(int gold) {
    goldLabel_->setText(std::to_string(gold));
}

void IntroHead::setRuby(int rubies) {
    rubyLabel_->setText(std::to_string(rubies));
}

// The total experience is split into a level and the rest towards the next. A rest of 30 out of 80
// fills the bar to 37.5, while the label drops the fraction and shows 37%, so it cannot show 100%
// early.
float IntroHead::showLevel() {
    const auto [level, rest] = playInfo->getLV_EXP(purse::experience());
    const float percentage = static_cast<float>(rest) / static_cast<float>(playInfo->expFromLv(level)) * 100;
    levelLabel_->setText(std::to_string(level));
    expLabel_->setText(std::to_string(static_cast<int>(percentage)) + '%');
    return percentage;
}

void IntroHead::refreshEXP() {
    emptyExpBar();
    // The labels jump to their new values at once, as showLevel runs before the bar starts to
    // fill.
    expBar_->run(act::progressTo(kExpFillSeconds, showLevel()));
}

void IntroHead::emptyExpBar() {
    expBar_->stopAllActions();
    expBar_->setPercentage(0);
}

int IntroHead::getHeartSize() const {
    return hearts_->count();
}

void IntroHead::addHeartSprite() {
    hearts_->addHeartSprite();
}

void IntroHead::removeHeartAnimation() {
    hearts_->burstLast();
}

void IntroHead::syncTimeWithInc() {
    RV::RVLog("syncTime start");
    // The flag stays up through failed attempts, so the step is counted by whichever request first
    // succeeds.
    countLoadStep_ = true;
    askForTime();
}

void IntroHead::syncTime() {
    RV::RVLog("syncTime start");
    // No hearts are granted on a clock that has yet to be confirmed.
    synced_ = false;
    // The value from putUp travels with the command, and finishSyncTime hands the reply to
    // takeDown to remove that blocker.
    askForTime({{"callback", blockers_.putUp(*parent())}});
}

void IntroHead::syncTime(unsigned serverTime) {
    // The offset is the server's time minus the device's, in 64 bits and with a sign: a server at
    // 1000 and a device at 1300 give -300.
    playInfo->serverClockOffset = std::int64_t{static_cast<int>(serverTime)} - GameSystem::getCurrentTime_s();
    clockIsSet = true;
    synced_ = true;
}

void IntroHead::askForTime(const JsonBox::Object& param) {
    kestrand->command("timestamp", param, this, &IntroHead::finishSyncTime);
}

void IntroHead::finishSyncTime(const JsonBox::Object& reply) {
    RV::RVLog("syncTime end");
    // This precedes the check for failure, or the blocker would remain after a failed request.
    blockers_.takeDown(reply);
    if (!isOk(reply)) {
        // Every return from the background asks again, and one alert is enough for all of them.
        if (!std::exchange(offeringRetry_, true)) {
            RVModalAlert("", message::kBadNetwork, {{message::kTryAgain, this, &IntroHead::RETRY}});
        }
        return;
    }
    // An answer without a proper time leaves the clock as it was, which only an earlier one can have set.
    if (const std::optional<int> serverTime = positiveSeconds(reply["timestamp"])) {
        syncTime(static_cast<unsigned>(*serverTime));
        expireFreePlay(*serverTime);
    } else {
        synced_ = clockIsSet;
    }
    // Reached even when the answer held no proper time: the hub's entry goes on, though hearts may
    // have to wait.
    if (std::exchange(countLoadStep_, false)) {
        hub().incLoadCount();
    }
}

void IntroHead::RETRY() {
    // Cleared before asking, so that another failure can offer the retry again. A load step still
    // owed is counted when the retry succeeds.
    offeringRetry_ = false;
    askForTime();
}

void IntroHead::timeChecker() {
    if (synced_) {
        hearts_->refill(playInfo->serverTime_s());
    }
}

void IntroHead::backKeyPressed() {
    // The hint doubles as the state: while it is shown, another press quits.
    if (backHint_) {
        Director::get().end();
        return;
    }
    backHint_ = addChild(create<Sprite>("pressbackkey.png"), kBackHintPlace, kFrontmost);
    sinceBackPress_ = 0;
}

void IntroHead::checkBackKey(float dt) {
    if (!backHint_) {
        return;
    }
    sinceBackPress_ += dt;
    if (sinceBackPress_ >= kSecondsToQuit) {
        // The pointer is cleared together with the node, so the next press shows a new hint
        // instead of quitting.
        std::exchange(backHint_, nullptr)->removeFromParent();
    }
}
