/*
 * Runs one archery round as a loop that two sources drive. Touches change the bow's state, and a
 * timer scheduled after the opening acts on that state at each step: it steers a drawn bow, or
 * shoots one that has been released. The shot's flight then carries the round on through its own
 * callbacks, which hide a miss, score the arrow, feed the fever gauge and make the bow ready
 * again. The same timer drains the gauge during a fever and steps the round's clock otherwise.
 * Wind and the count of fever shots live in info_, and are settled when a full pull begins the
 * draw.
 */
#include "events/archery/ACGameScene.h"

#include <array>

#include "engine/actions/Actions.h"
#include "events/archery/ACGraphics.h"
#include "events/archery/ACMiniMap.h"
#include "events/archery/WindMeter.h"
#include "events/records/PlayRecords.h"
#include "events/round/Combo.h"
#include "events/round/Dice.h"
#include "events/round/ItemParade.h"
#include "events/round/Opening.h"
#include "events/round/Round.h"
#include "events/round/TimeOver.h"
#include "foundation/animation/RVFuncHelper.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "foundation/text/RV_Util.h"
#include "shell/common/Layout.h"
#include "shell/common/PauseLayer.h"
#include "shell/items/EventShops.h"

using namespace engine;

namespace {

using ACPauseLayer = EventPauseLayer<ArcheryShop>;

constexpr int kSceneries = 5;
constexpr int kSceneryZ = -1;
constexpr int kRangeZ = 1;
constexpr int kWindZ = 2;
constexpr int kPauseButtonZ = 3;
constexpr int kArrowZ = 6;
constexpr Vec2 kMiniMapPlace{330, 160};
constexpr Fever::Placement kGauge{.position = {439, 156}, .z = 5, .rotation = -90};
constexpr ScoreCounter::Placement kScore{.position = {20, 9}, .anchor = {0, 0}, .scale = 0.3F};
constexpr ComboStyle kCombo{.place = {85, 100}, .startScale = 0.6F};
constexpr ParadeIcons kItemIcons{.item1 = "item_wind1_1.png", .item2 = "item_vibration1_1.png"};

// The arrow rises and falls by this much, and the wind carries it sideways in both halves.
constexpr float kFlightArc = 20;
constexpr float kRiseTime = 0.35F;
constexpr float kFallTime = 0.25F;
// Equal to rise and fall together, 0.35 + 0.25, so the arrow stops shrinking as it lands.
constexpr float kShrinkTime = 0.6F;
constexpr float kResultDelay = 0.5F;
constexpr float kFlightEase = 0.6F;

// The target's size in per cent after so many arrows of a fever. It then stays at the last.
constexpr std::array kFeverSizes{80, 80, 80, 60, 60, 40};

constexpr int kScorePerPoint = 200;
// An arrow of at least this many points is a hit, and keeps the combo going.
constexpr int kLeastHit = 8;

struct Reward {
    int feverGold;
    const char* praiseOnOdd;
    const char* praiseOnEven;
};

const Reward& rewardFor(int points) {
    static constexpr std::array<Reward, 3> kRewards{
        {{4, "p3.mp3", "p2.mp3"}, {7, "p4.mp3", "p5.mp3"}, {10, "p6.mp3", "p7.mp3"}}};
    // Points of 8, 9 and 10 pick entries 0, 1 and 2. Fewer points give an index out of range, on
    // which at() throws, so callers must check kLeastHit first.
    return kRewards.at(points - kLeastHit);
}

// From behind the target, in a high arc, to the gold counter.
ActionPtr coinFlight() {
    constexpr float kFlightTime = 1.2F;
    constexpr Vec2 kCoinGoal{460, 20};
    const Vec2 crest{static_cast<float>(450 + drawBelow(50)), 500};
    return act::together(act::bezierTo(kFlightTime, ACGraphics::INIT_TARGET_POS, crest, kCoinGoal),
                         act::scaleTo(kFlightTime, 1));
}

}  // namespace

// Members are built in the order of the header, and some need earlier ones: the arrow asks the bow
// for its aiming point, the clock reads info_, and the fever takes the clock.
ACGameScene::ACGameScene()
    : target_(*this, kRangeZ),
      bow_(*this),
      arrow_(addChild(create<Sprite>("aw_arrowPoint.png"), bow_.aimingPoint(), kArrowZ)),
      clock_(*this, *this, kRangeZ, info_.INIT_GAME_TIME),
      fever_(*this, kGauge, clock_),
      windMeter_(addChild(create<WindMeter>(), kWindZ)),
      feverBackdrop_(*this),
      miniMap_(addChild(ACMiniMap::node(), kMiniMapPlace, kRangeZ)),
      score_(*this, kScore, *acplay),
      gold_(*this, RoundGold::kBottomRight),
      pauseButton_(addPauseButton(*this, *this, kPauseButtonZ)) {
    beginRound(*this);
    setTouchEnabled(true);
    addChild(create<Sprite>(RV_Util::stringWithFormat("aw_back%d.png", pickScenery(kSceneries))), kScreenCentre,
             kSceneryZ);
    arrow_->setVisible(false);
    // Steering, shooting and the clock all hang on the timer that finishGo schedules, so none of
    // them runs before this callback.
    playOpening(*this, [this] { finishGo(); });
    paradeItems(*this, kItemIcons);
    addSideMasks(*this);
}

void ACGameScene::PAUSE() {
    openPauseLayer(*this, ACPauseLayer::node());
}

bool ACGameScene::touchBegan(const Touch& /*touch*/) {
    if (bow_.state() == Bow::State::Ready) {
        windMeter_->setHeadSprite();
        bow_.pullBow();
    }
    // The touch is taken whatever the bow's state, so a finger that comes down during a flight can
    // still pull the next arrow by moving once the bow is ready.
    return true;
}

void ACGameScene::touchMoved(const Touch& touch) {
    if (bow_.state() == Bow::State::Ready) {
        checkPulling(localPoint(touch.location));
    } else if (bow_.state() == Bow::State::Drawing) {
        bow_.clacHandling(localPoint(touch.location));
    }
}

void ACGameScene::touchEnded(const Touch& /*touch*/) {
    bow_.release();
}

// A full pull draws the bow, and settles this arrow's wind and target.
void ACGameScene::checkPulling(Vec2 point) {
    if (!Bow::isFullPull(point)) {
        return;
    }
    bow_.beginDrawing();
    // This must come before the choice below, so that an arrow drawn after a spent fever gets the
    // ordinary wind and the full target.
    if (fever_.isSpent()) {
        onExitZeroArea(/*drained=*/false);
    }
    if (fever_.isOn()) {
        info_.wind.rollInFever(info_.feverShots);
        // The first arrow of a fever has a count of 0 and keeps the full size. With 4 arrows shot,
        // entry 3 gives 60 per cent; from 7 on nothing is set, and the target stays at 40.
        if (info_.feverShots >= 1 && info_.feverShots <= std::ssize(kFeverSizes)) {
            target_.showTargetNumber(kFeverSizes[info_.feverShots - 1]);
        }
    } else {
        info_.wind.roll(fever_.gauge());
        // Also brings back the full size after a fever that drained, which left its smaller target
        // standing.
        target_.showTargetNumber(ArcheryTarget::kFullSize);
    }
    windMeter_->show(info_.wind.value());
}

void ACGameScene::finishGo() {
    schedule("gameTimer", [this](float) { gameTimer(); });
}

void ACGameScene::gameTimer() {
    // The bow comes first, so one that timeCheck releases when time runs out is shot on the
    // following step.
    controlProc();
    timeCheck();
    score_.updateScoreFnt();
}

void ACGameScene::controlProc() {
    // Counted before anything else, because both steer and isAtStartOfSecond go by the new step.
    bow_.countStep();
    if (bow_.state() == Bow::State::Drawing) {
        applyHandling();
    } else if (bow_.state() == Bow::State::Released) {
        shootArrow();
    }
}

void ACGameScene::timeCheck() {
    // The round's clock is not stepped in this branch, so a fever does not use up its time here.
    if (fever_.isOn()) {
        if (fever_.drain(ACGameInfo::ZERO_DEC_VALUE)) {
            onExitZeroArea(/*drained=*/true);
        }
    } else if (clock_.step()) {
        // The last arrow still flies, and counts.
        bow_.release();
        playTimeOver(*this, *pauseButton_);
    }
}

void ACGameScene::applyHandling() {
    bow_.steer();
    // The count restarts with each draw, so the first drawn step already drifts the wind and puts
    // the heads on the meter's bars.
    if (bow_.isAtStartOfSecond()) {
        info_.wind.drift();
        windMeter_->show(info_.wind.value());
        windMeter_->setHeadSprite();
    }
}

void ACGameScene::shootArrow() {
    // Counted at the shot and not at the hit, so arrows that miss also bring on the smaller
    // targets and stronger winds.
    if (fever_.isOn()) {
        ++info_.feverShots;
    }
    // The sprite is used again for each shot. The last flight left it moved, shrunk and hidden,
    // and scaleBy below works from the scale it finds.
    arrow_->setPosition(bow_.aimingPoint());
    arrow_->setScale(1);
    arrow_->setVisible(true);

    // The wind is fixed at the shot. Both halves add it and the arc cancels out, so a wind of -8
    // lands the arrow 16 points left of the aim, at the same height.
    const auto wind = static_cast<float>(info_.wind.value());
    ActionPtr flight =
        act::sequence(act::moveBy(kRiseTime, {wind, kFlightArc}), act::moveBy(kFallTime, {wind, -kFlightArc}),
                      RVFuncHelper::create([this] { hidePoint(); }), act::delay(kResultDelay),
                      RVFuncHelper::create([this] { showResult(); }));
    // The ease covers the whole flight with its callbacks and final delay, so the single times are
    // shares of 1.1 seconds rather than moments on the clock.
    arrow_->run(act::easeInOut(act::together(std::move(flight), act::scaleBy(kShrinkTime, target_.flightShrink())),
                               kFlightEase));
    // Sets the state to Flying, without which the next step would shoot again. The aim has to be
    // read before this, since the swing moves the bow's body.
    bow_.swingAway();
    playSound("SE_arrow.wav");
}

int ACGameScene::landingPoints() const {
    return target_.pointFromTargetArrow(target_.getTargetPosition(), arrow_->position());
}

// An arrow that misses the target has nothing to stick in.
void ACGameScene::hidePoint() {
    if (landingPoints() < 1) {
        arrow_->setVisible(false);
    }
}

void ACGameScene::showResult() {
    info_.wind.calm();
    const int points = landingPoints();
    markOnMiniMap(points);
    if (points >= kLeastHit) {
        onHit(points);
    } else {
        onMiss();
    }

    // The combo has already been updated, so a 10 that raises it to 1 earns (1 + 1) * 10 * 200 =
    // 4000 before the fever's factor. The arrow that brings on a fever is scored before the fever
    // starts.
    const int gain = comboScore(points);
    acplay->addScore(gain);
    score_.showGain(gain);

    fever_.add(static_cast<float>(gaugeFromPoint(points)));
    if (fever_.isDue()) {
        onEnterZero();
    }
    nextArrow();
}

void ACGameScene::markOnMiniMap(int points) {
    // Brings each target size to the card's scale. At 40 per cent the outer radius is 10 and the
    // factor 2.5, so an arrow 4 points off centre is marked 10 off.
    const float scale = ACMiniMap::RADIUS / target_.outerRadius();
    RV::RVLog("mult = %", scale);
    miniMap_->pushHistroy((arrow_->position() - target_.getTargetPosition()) * scale, points);
}

void ACGameScene::onHit(int points) {
    const Reward& reward = rewardFor(points);
    if (fever_.isOn()) {
        eatCoin(reward.feverGold);
    }
    acplay->combo += 1;
    // The praise for this arrow is played only if shoutForCombo returns false.
    if (!shoutForCombo(acplay->combo, fever_.isOn())) {
        playSound(drawOdd() ? reward.praiseOnOdd : reward.praiseOnEven);
    }
    showCombo(*this, acplay->combo, kCombo);
}

// Takes any arrow below 8 points, even one that stuck in the target. Such an arrow still scores,
// and with a shield it does so at the unbroken combo.
void ACGameScene::onMiss() {
    if (shield_.absorb()) {
        Shield::flash(*this);
    } else {
        breakCombo(*acplay);
    }
}

int ACGameScene::comboScore(int points) const {
    return (acplay->combo + 1) * points * kScorePerPoint * fever_.scoreFactor();
}

// A 7 leaves the gauge as it is. Only in fever does a worse arrow cost anything.
int ACGameScene::gaugeFromPoint(int points) const {
    constexpr int kPar = 7;
    if (points < kPar) {
        return fever_.isOn() ? -25 : 0;
    }
    // A 10 adds 3 * 8 = 24, or 3 * 10 = 30 in fever.
    return (points - kPar) * (fever_.isOn() ? 10 : 8);
}

void ACGameScene::nextArrow() {
    arrow_->setVisible(false);
    target_.setTargetPosition(ACGraphics::INIT_TARGET_POS);
    bow_.comeBack();
}

void ACGameScene::eatCoin(int value) {
    // The gold is booked at once. The coins, one sprite for each piece, are for show, and delete
    // themselves when they arrive.
    gold_.add(value);
    for (int index = 0; index < value; ++index) {
        Sprite* coin = playLooping(*this, kCoinSheet, ACGraphics::INIT_TARGET_POS);
        coin->setScale(0.3F);
        coin->run(act::sequence(coinDeparture(index), coinFlight(), deleteSprite()));
    }
}

void ACGameScene::onEnterZero() {
    fever_.enter();
    feverBackdrop_.wipeIn();
    info_.feverShots = 0;
    target_.showTargetNumber(ArcheryTarget::kFullSize);
}

// A gauge that drains leaves the target as it is, since an arrow may be aimed at it or on its way.
void ACGameScene::onExitZeroArea(bool drained) {
    // Points are counted by the size now shown, so a change in mid-flight would alter them: 9.5
    // off centre is worth 1 at 40 per cent but 7 at full size.
    fever_.leave();
    feverBackdrop_.wipeOut();
    info_.feverShots = 0;
    if (!drained) {
        target_.showTargetNumber(ArcheryTarget::kFullSize);
    }
}
