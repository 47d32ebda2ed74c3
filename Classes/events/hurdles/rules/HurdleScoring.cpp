/*
 * Pays for hurdles cleared and segments reached. Each such score lengthens the combo, feeds the
 * fever gauge, adds points by the new combo and shows the result, with gold on top during a fever.
 * The two kinds take these steps in a different order, which decides whether a score that starts a
 * fever already gets the fever's gold and cheer. Combo and points are kept in the play record,
 * where the weekly best is compared with them.
 */
#include "events/hurdles/rules/HurdleScoring.h"

#include "engine/actions/Actions.h"
#include "engine/ui/BitmapLabel.h"
#include "events/hurdles/HWGameInformation.h"
#include "events/hurdles/rules/HurdleFever.h"
#include "events/hurdles/track/HurdleMapLayer.h"
#include "events/hurdles/view/CourseLayout.h"
#include "events/records/PlayRecords.h"
#include "events/records/RecordStore.h"
#include "events/round/Combo.h"
#include "events/round/Dice.h"
#include "foundation/text/RVLog.h"

using namespace engine;

namespace {

constexpr int kPointsPerCombo = 100;
constexpr int kHurdleGold = 2;
constexpr int kGroundGold = 4;

constexpr ComboStyle kHurdleCombo{.place = {85, 50}, .startScale = 0.3F};
constexpr ComboStyle kGroundCombo{.place = kHurdleCombo.place, .startScale = 0.3F, .burstScale = 0.75F};
constexpr Vec2 kRecordMarkPlace{68, 308};
constexpr int kRecordMarkZ = 15;

// Coins swing through a point near the first on their way to the second.
constexpr Vec2 kCoinBend{200, 50};
constexpr Vec2 kCoinGoal{460, 20};
constexpr int kCoinBendSpread = 50;

int weeklyBest() {
    return HWSaveData.getWeeklyMaxScore().score;
}

// Loads two fonts before the run, by labels that are never seen.
void warmUpFonts(Node& layer) {
    layer.addChild(create<BitmapLabel>("+333", "hw_bonusfont.fnt"))->setVisible(false);
    auto* combo = layer.addChild(create<BitmapLabel>(std::to_string(hwplay->combo), "hw_combo.fnt"), 12);
    combo->setVisible(false);
    combo->setScale(0.6F);
    combo->run(act::sequence(act::scaleTo(0.3F, 1), act::fadeOut(0.3F), deleteSprite()));
}

}  // namespace

HurdleScoring::HurdleScoring(const RunParts& run, Node& display)
    : run_(run),
      display_(display),
      counter_(display, ScoreCounter::kTopCentre, *hwplay),
      gold_(run.layer, RoundGold::kBottomRight),
      recordMark_(display.addChild(create<Sprite>("hw_max.png"), kRecordMarkPlace, kRecordMarkZ)) {
    warmUpFonts(run.layer);
    // The score may already stand at the record as the round begins. With a best of 0 the mark
    // stays hidden until points are made.
    if (weeklyBest() != 0 && hwplay->score >= weeklyBest()) {
        recordMark_->run(act::blink(1, 5));
    } else {
        recordMark_->setVisible(false);
    }
}

// The score that starts a fever counts double already, but drops no gold.
void HurdleScoring::onHurdleScore() {
    dropGoldInFever(kHurdleGold);
    // Before the gauge is fed, so the cheer still goes by the state before this score.
    extendCombo();
    run_.fever.onScore();
    showCombo(display_, hwplay->combo, kHurdleCombo);
    addPoints();
    RV::RVLog("%d -----", static_cast<int>(hwplay->score));
}

// Here the score that starts a fever drops gold too.
void HurdleScoring::onGroundScore() {
    run_.fever.onScore();
    dropGoldInFever(kGroundGold);
    extendCombo();
    addPoints();
    showCombo(display_, hwplay->combo, kGroundCombo);
}

void HurdleScoring::markWeeklyRecord() {
    if (hwplay->score > weeklyBest()) {
        recordMark_->setVisible(true);
    }
}

void HurdleScoring::extendCombo() {
    hwplay->combo += 1;
    cheerCombo(hwplay->combo, run_.fever.isOn());
    run_.map.setBalance();
}

void HurdleScoring::addPoints() {
    // The combo has already grown: going from 4 to 5 with a factor of 2 pays 5 * 100 * 2 = 1000.
    const int points = hwplay->combo * kPointsPerCombo * run_.fever.scoreFactor();
    hwplay->addScore(points);
    counter_.showGain(points);
}

void HurdleScoring::dropGoldInFever(int value) {
    if (run_.fever.isOn()) {
        // The coins fly in the event's layer, not in the map, so they start at his fixed place in
        // x and take over the map's shift only in y.
        eatCoin(value, {HWGameInformation::kRunnerX, run_.map.position().y + HurdleMapLayer::BEGIN_HEIGHT()});
    }
}

void HurdleScoring::eatCoin(int value, Vec2 position) {
    // The gold is added in full at once. The coins are for show, one for each piece, so 4 gold
    // sends 4 coins.
    gold_.add(value);
    for (int index = 0; index < value; ++index) {
        const Vec2 bend = kCoinBend + Vec2{static_cast<float>(drawBelow(kCoinBendSpread)), 0};
        ActionPtr flight = act::sequence(coinDeparture(index), act::bezierTo(1.2F, position, bend, kCoinGoal));
        flyCoin(run_.layer, position, course::kEffectsZ, std::move(flight));
    }
}
