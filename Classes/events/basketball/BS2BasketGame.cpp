/*
 * Sets up the basketball event and its display, and leaves the play itself to GameScreen. The
 * constructor picks the scenery, builds the screen and starts the opening, whose end starts the
 * game. From then on the remaining methods change the display: the combo, the tip-in's icon and
 * the end of the round.
 */
#include "events/basketball/BS2BasketGame.h"

#include <array>

#include "engine/actions/Actions.h"
#include "events/basketball/GameScreen.h"
#include "events/records/PlayRecords.h"
#include "events/round/Combo.h"
#include "events/round/Dice.h"
#include "events/round/ItemParade.h"
#include "events/round/Opening.h"
#include "events/round/Round.h"
#include "events/round/TimeOver.h"
#include "foundation/animation/RVFuncHelper.h"
#include "shell/common/PauseLayer.h"
#include "shell/items/EventShops.h"

using namespace engine;

namespace {

using BSPauseLayer = EventPauseLayer<BasketShop>;

// Each continues the top edge of its court's picture.
constexpr std::array<Color, 5> kSkies{{{147, 217, 236}, {6, 22, 51}, {205, 245, 245}, {2, 35, 87}, {116, 163, 201}}};

constexpr int kDisplayZ = 1;
constexpr int kTipInZ = 2;
constexpr int kPauseButtonZ = 3;

constexpr ScoreCounter::Placement kScore{.position = {50, 4}, .anchor = {0, 0}, .scale = 0.6F};
constexpr Fever::Placement kGauge{.position = {240, 298}, .z = kDisplayZ};
constexpr ComboStyle kCombo{.place = {110, 150}, .startScale = 0.3F};
constexpr ParadeIcons kItemIcons{.item1 = "item_tipin1_1.png", .item2 = "item_longguide1_1.png"};
constexpr Vec2 kTipInPlace{432, 219};
constexpr float kTipInFadeTime = 0.5F;

}  // namespace

BasketGame::BasketGame()
    : ColorLayer(kSkies.front()),
      clock_(*this, *this, kDisplayZ, info_.INIT_GAME_TIME),
      score_(*this, kScore, *bs2play),
      fever_(*this, kGauge, clock_),
      tipInIcon_(addChild(create<Sprite>(kItemIcons.item1), kTipInPlace, kTipInZ)),
      pauseButton_(addPauseButton(*this, *this, kPauseButtonZ)) {
    beginRound(*this);
    // The choice is made before GameScreen is built, so the background's number is already set by
    // then.
    pickBackground();
    // Must be set before the opening can finish, because finishGo calls through this pointer.
    screen_ = addChild(GameScreen::node(*this));
    playOpening(*this, [this] { finishGo(); });
    showItems();
    addSideMasks(*this);
}

// Unlike the other events, it draws even when there is only one to choose from.
void BasketGame::pickBackground() {
    const int index = drawBelow(hasAllScenery() ? static_cast<int>(kSkies.size()) : 1);
    // Backgrounds are numbered from 1 and skies from 0: index 2 stands for background 3 and the
    // third sky. Without all scenery, index 0 is the one possible draw.
    bs2play->background = index + 1;
    setColor(kSkies.at(index));
}

// The tip-in's icon flies to its place in the display, and stays for as long as a tip-in is to be had.
void BasketGame::showItems() {
    // Hidden so that it does not show beside the flying icon, which ends at the same place and is
    // deleted just before this one appears.
    tipInIcon_->setVisible(false);
    paradeItems(*this, kItemIcons,
                act::sequence(act::moveTo(0.3F, kTipInPlace), deleteSprite(),
                              RVFuncHelper::create([this] { tipInIcon_->setVisible(true); })));
}

void BasketGame::finishGo() {
    screen_->startGame();
}

void BasketGame::PAUSE() {
    openPauseLayer(*this, BSPauseLayer::node());
}

// This method hides the free function of the same name, which therefore has to be called with a
// leading ::.
void BasketGame::showCombo() {
    ::showCombo(*this, bs2play->combo, kCombo);
}

void BasketGame::showTipInSprite() {
    // Ends a fade that may still be running, so that fading in and fading out do not work against
    // each other.
    tipInIcon_->stopAllActions();
    tipInIcon_->run(act::fadeIn(kTipInFadeTime));
}

void BasketGame::hideTipInSprite() {
    tipInIcon_->stopAllActions();
    tipInIcon_->run(act::fadeOut(kTipInFadeTime));
}

void BasketGame::timeOver() {
    playTimeOver(*this, *pauseButton_);
}
