/*
 * Builds the picture of the shooting range and plays its short effects. The constructor creates
 * the clock, gauge, aims, counters and guns on one layer, then adds the scenery, fire marks and
 * side masks. Depth numbers, not the order of creation, keep the scenery behind and the controls
 * in front. The effects are started by calls from outside and run on the layer by themselves.
 */
#include "events/clay/AKGraphics.h"

#include "engine/actions/Actions.h"
#include "events/clay/AKGameInfo.h"
#include "events/records/PlayRecords.h"
#include "events/round/Combo.h"
#include "events/round/Round.h"
#include "events/round/Shield.h"
#include "foundation/text/RV_Util.h"

using namespace engine;

namespace {

constexpr int kSceneryZ = -1;
constexpr int kClockIconZ = 1;
constexpr int kEffectsZ = 2;
constexpr int kControlsZ = 3;
// The usual depth, as the miss mark's: under the bursts and the aims, over the scenery.
constexpr int kCoinZ = 0;

constexpr int kSceneries = 5;
constexpr Fever::Placement kGauge{.position = {240, 12}, .z = kControlsZ};
constexpr RoundGold::Placement kGold{.icon = {240, 34}, .label = {248, 34}};
constexpr Vec2 kCoinGoal{240, 40};
constexpr BothSides<Vec2> kFireMarks{.left = {45, 60}, .right = {435, 60}};
constexpr ComboStyle kCombo{.place = {85, 250}, .startScale = 0.6F};

constexpr Sheet kExplosion{.file = "ak_dish_bomb.png", .columns = 5, .frames = 5, .size = {95, 95}, .delay = 0.09F};
constexpr Sheet kMiss{.file = "ak_firefail.png", .columns = 5, .frames = 5, .size = {40, 40}, .delay = 0.08F};
constexpr int kCoinTurns = 3;

void addScenery(Node& layer) {
    const std::string file = RV_Util::stringWithFormat("ak_back%d.png", pickScenery(kSceneries));
    auto* scenery = layer.addChild(create<Sprite>(file), kSceneryZ);
    // Anchored at its lower left corner, so that it fills the layer from the origin. The copy
    // below is placed by its centre instead, and so overlaps evenly: at a width of 480, by 7.2 on
    // each side.
    scenery->setAnchor({0, 0});
    scenery->texture()->setFilter(Filter::Nearest);
    // A slightly larger copy fills the strip that a shake uncovers.
    layer.addChild(create<Sprite>(file), scenery->size().centre(), kSceneryZ - 1)->setScale(1.03F);
}

}  // namespace

// The clock is handed to the fever gauge, so it must stay declared before it in the class. The
// parts are given the parameter, since layer_ is declared last and is not yet bound while they are
// built.
AKGraphics::AKGraphics(Node& layer, CommonGame& game, const AKGameInfo& info)
    : feverBackdrop(layer),
      clock(layer, layer, kClockIconZ, info.INIT_GAME_TIME),
      fever(layer, kGauge, clock),
      aims(layer, info.aimScale),
      score(layer, ScoreCounter::kTopCentre, *akplay),
      guns(layer),
      gold(layer, kGold),
      pauseButton(addPauseButton(layer, game, kControlsZ)),
      layer_(layer) {
    addScenery(layer);
    layer.addChild(create<Sprite>("ak_leftfire.png"), kFireMarks.left, kEffectsZ);
    layer.addChild(create<Sprite>("ak_rightfire.png"), kFireMarks.right, kEffectsZ);
    addSideMasks(layer);
}

void AKGraphics::showExplosion(Vec2 place) {
    playOnce(layer_, kExplosion, place, kEffectsZ);
}

void AKGraphics::showMiss(Side side) {
    // Under the aims, which leave the lock in sight.
    playOnce(layer_, kMiss, aims.position(side));
}

void AKGraphics::showCombo(int combo) {
    ::showCombo(layer_, combo, kCombo);
}

void AKGraphics::showCoins(int count, Vec2 place) {
    for (int index = 0; index < count; ++index) {
        // Each coin needs a flight of its own, because the action is moved into flyCoin. A count
        // of zero shows nothing.
        ActionPtr flight = act::sequence(coinDeparture(index), act::easeOut(act::moveTo(0.5F, kCoinGoal), 0.8F));
        flyCoin(layer_, place, kCoinZ, std::move(flight), kCoinTurns);
    }
}

void AKGraphics::showShieldIcon() {
    // Blinking, waiting and fading take 0.8 + 2 + 0.5 = 3.3 seconds, after which the sprite
    // deletes itself.
    layer_.addChild(create<Sprite>("item_shield1_1.png"), Shield::kPlace, Shield::kZ)
        ->run(act::sequence(act::blink(0.8F, 3), act::delay(2), act::fadeOut(0.5F), deleteSprite()));
}
