/*
 * Runs a round of clay shooting in fixed steps: update() sends up targets, moves them, lets the
 * aims follow, and then settles the clocks, the gauge and the lock. Between steps touchesBegan()
 * turns a tap into a shot, which goes through fire() and killBird() to onShot() for a hit, or to
 * onFailShot() for a miss. A shot bird comes back in through onShotBird(), called from its own
 * damaged(). The paths share info_, the fever gauge and the combo in akplay.
 */
#include "events/clay/AngryGameScene.h"

#include <algorithm>

#include "events/clay/Dish.h"
#include "events/records/PlayRecords.h"
#include "events/records/RecordStore.h"
#include "events/round/Combo.h"
#include "events/round/ItemParade.h"
#include "events/round/Opening.h"
#include "events/round/Round.h"
#include "events/round/TimeOver.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "shell/common/Layout.h"
#include "shell/common/PauseLayer.h"
#include "shell/items/EventShops.h"

using namespace engine;

namespace {

using AKPauseLayer = EventPauseLayer<ClayShop>;

constexpr ParadeIcons kItemIcons{.item1 = "item_bird1_1.png", .item2 = "item_large1_1.png"};

constexpr int kPointsPerCombo = 100;
constexpr int kTopCombo = 30;
constexpr int kGoldPerFeverDish = 2;

// The seconds that a forgiven mistake adds to the idle clocks, lest the lock cost the combo after all.
constexpr float kForgivenBirdGrace = 1;
constexpr float kForgivenMissGrace = 3;

}  // namespace

AngryGameScene::AngryGameScene() {
    beginRound(*this);
    setTouchEnabled(true);
    playOpening(*this, [this] { finishGo(); });
    paradeItems(*this, kItemIcons);
}

void AngryGameScene::PAUSE() {
    openPauseLayer(*this, AKPauseLayer::node());
}

// The frame's real length is ignored. Each call counts as kStep, so the spawn and idle clocks,
// which read info_.elapsed, keep pace with the flight.
void AngryGameScene::update(float /*dt*/) {
    info_.elapsed += kStep;
    targets_.createFlyingProc(graphics_.aims.isLocked());
    targets_.moveFlying();
    // After the move, so that the aims follow this step's heights and never see a target that has
    // just been removed.
    graphics_.aims.traceTarget(targets_.all());
    graphics_.score.updateScoreFnt();
    timeChecker();
}

void AngryGameScene::timeChecker() {
    if (graphics_.clock.step()) {
        playTimeOver(*this, *graphics_.pauseButton);
    }
    // Before the idle checks. When the crossfire opens, stepFever() restarts the left clock, which
    // has gone unchecked until then and could cost the combo at once. When the fever ends, the
    // pace is reset and the left check is skipped.
    if (inFever()) {
        stepFever();
    }
    if (info_.pace.isCrossfire()) {
        checkIdling(Side::Left);
    }
    checkIdling(Side::Right);
    graphics_.aims.stepLock();
}

void AngryGameScene::stepFever() {
    if (info_.pace.advance()) {
        info_.lastShot.left = info_.elapsed;
    }
    if (graphics_.fever.drain(AKGameInfo::ZERO_DEC_VALUE)) {
        onExitZeroMode();
    }
}

// Idling neither locks the aims nor asks the shield. The clock restarts here, so a gun last fired
// at 10 s is charged just after 15 s and again just after 20 s, not at each step between.
void AngryGameScene::checkIdling(Side side) {
    if (info_.elapsed > info_.lastShot[side] + COMBO_RESET_TIME) {
        info_.lastShot[side] = info_.elapsed;
        loseCombo(1);
    }
}

void AngryGameScene::touchesBegan(std::span<const Touch> touches) {
    RV::RVLog("began");
    for (const Touch& touch : touches) {
        const Vec2 place = localPoint(touch.location);
        RV::RVLog("% %", place.x, place.y);
        // Asked anew for each touch, since a miss or a bird earlier in the same batch calls
        // lock().
        if (graphics_.aims.isLocked()) {
            continue;
        }
        playSound("bbang.mp3");
        const Side side = place.x <= kScreenCentre.x ? Side::Left : Side::Right;
        const bool hit = side == Side::Left ? onLeftFire() : onRightFire();
        if (!hit) {
            onFailShot(side);
        }
    }
}

bool AngryGameScene::fire(Side side) {
    info_.lastShot[side] = info_.elapsed;
    graphics_.guns.turnTo(side);
    return killBird(side);
}

// Loops over the list that hitIn() returns, because remove() changes the one in targets_. A target
// goes only after onShot(), which still needs its position and its parent.
bool AngryGameScene::killBird(Side side) {
    const std::vector<Bird*> hit = targets_.hitIn(graphics_.aims.box(side));
    for (Bird* target : hit) {
        onShot(*target);
        targets_.remove(target);
    }
    return !hit.empty();
}

// A bird raises the combo too, but its damaged() leads to onShotBird(), which breaks the combo
// unless the shield absorbs the mistake.
void AngryGameScene::onShot(Bird& target) {
    akplay->combo += 1;
    cheerCombo(akplay->combo, inFever());
    target.damaged();
    const bool dish = isDish(&target);
    // In this order the dish that starts a fever scores double, but brings no gold yet; and its burst covers its coins.
    if (dish && inFever()) {
        eatCoin(kGoldPerFeverDish, target.position());
    }
    graphics_.showExplosion(target.position());
    if (!dish) {
        return;
    }
    feedGauge();
    scoreDish();
    graphics_.guns.recoil();
}

// In fever the aims shrink here and in punishMistake(), not when the pace takes a step: on
// reaching step 10 they keep their size until the next dish or mistake, which sets them to 0.9.
void AngryGameScene::feedGauge() {
    graphics_.fever.add(inFever() ? AKGameInfo::INC_VALUE_IN_ZERO : AKGameInfo::INC_VALUE_IN_NORMAL);
    if (inFever()) {
        graphics_.aims.resize(info_.pace.aimShare());
    } else if (graphics_.fever.isDue()) {
        onEnterZeroMode();
    }
}

void AngryGameScene::scoreDish() {
    const int combo = akplay->combo;
    RV::RVLog("combo = %", combo);
    akplay->addScore(scoreFromCombo());
    RV::RVLog("aksavedata's score = %", AKSaveData.getMaxScore());
    graphics_.score.showGain(scoreFromCombo());
    graphics_.showCombo(combo);
}

// The combo already counts the dish being scored. Before the fever's factor, a combo of 1 gives
// 100 points, 12 gives 1200, and 45 is held at 30 and gives 3000.
int AngryGameScene::scoreFromCombo() const {
    return std::min<int>(akplay->combo, kTopCombo) * kPointsPerCombo * graphics_.fever.scoreFactor();
}

void AngryGameScene::eatCoin(int value, Vec2 place) {
    graphics_.gold.add(value);
    graphics_.showCoins(value, place);
}

void AngryGameScene::onShotBird() {
    graphics_.aims.lock();
    if (shield_.absorb()) {
        info_.postponeIdling(kForgivenBirdGrace);
        graphics_.showShieldIcon();
    } else {
        punishMistake();
    }
}

void AngryGameScene::onFailShot(Side side) {
    graphics_.aims.lock();
    graphics_.showMiss(side);
    if (shield_.absorb()) {
        info_.postponeIdling(kForgivenMissGrace);
        Shield::flash(*this);
    } else {
        punishMistake();
    }
}

// Both idle clocks restart, so the locked time is not added to a rest that had already begun.
// Outside fever the pace stays at step 1, where the penalty factor and the aim share are both 1.
void AngryGameScene::punishMistake() {
    info_.lastShot = {info_.elapsed, info_.elapsed};
    loseCombo(info_.pace.penaltyFactor());
    graphics_.aims.resize(info_.pace.aimShare());
    shakeScreenOnFire();
}

void AngryGameScene::loseCombo(float gaugeFactor) {
    breakCombo(*akplay);
    graphics_.fever.add(inFever() ? AKGameInfo::CRASH_DEC_VALUE_WHEN_NOTARGET_IN_ZERO * gaugeFactor
                                  : AKGameInfo::CRASH_DEC_VALUE_WHEN_NOTARGET_IN_NORMAL);
}

// The lock outlasts the shake, so a shake always finds the layer at rest.
void AngryGameScene::shakeScreenOnFire() {
    run(shakeAction({0, 0}));
}

void AngryGameScene::onEnterZeroMode() {
    graphics_.fever.enter();
    graphics_.feverBackdrop.wipeIn();
    info_.lastShot.left = info_.elapsed;
}

// The reset pace ends the crossfire and slows new targets down. Those already in the air keep the
// speed they were launched with.
void AngryGameScene::onExitZeroMode() {
    graphics_.fever.leave();
    graphics_.feverBackdrop.wipeOut();
    info_.pace.reset();
    graphics_.aims.resize(1);
}
