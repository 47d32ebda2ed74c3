#include "events/basketball/BS2BasketGame.h"

#include <array>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/ui/MenuItem.h"
#include "events/basketball/GameScreen.h"
#include "events/records/PlayRecords.h"
#include "events/round/Combo.h"
#include "events/round/ItemParade.h"
#include "events/round/Opening.h"
#include "events/round/Round.h"
#include "events/round/TimeOver.h"
#include "foundation/animation/RVFuncHelper.h"
#include "shell/common/PauseLayer.h"
#include "shell/items/EventShops.h"

using namespace engine;

using BSPauseLayer = EventPauseLayer<BasketShop>;

namespace {

// Each continues the top edge of its court's picture.
constexpr std::array<Color, 5> kSkies{{{147, 217, 236}, {6, 22, 51}, {205, 245, 245}, {2, 35, 87}, {116, 163, 201}}};

constexpr ScoreCounter::Placement kScorePlacement{.position = {50, 4}, .anchor = {0, 0}, .scale = 0.6F};
constexpr Fever::Placement kGaugePlacement{.position = {240, 298}, .z = 1};
constexpr ComboStyle kComboStyle{.place = {110, 150}, .startScale = 0.3F};
constexpr ParadeIcons kIcons{.item1 = "item_tipin1_1.png", .item2 = "item_longguide1_1.png"};
constexpr Vec2 kTipInPlace{432, 219};
constexpr float kTipInFadeTime = 0.5F;

}  // namespace

BasketGame::BasketGame()
    : ColorLayer(kSkies.front()),
      clock_(*this, *this, /*iconZ=*/1, information_.INIT_GAME_TIME),
      score_(*this, kScorePlacement, *bs2play),
      fever_(*this, kGaugePlacement, clock_),
      tipInIcon_(addChild(create<Sprite>(kIcons.item1), kTipInPlace, 2)),
      pauseButton_(addPauseButton(*this, *this, 3)) {
    beginRound(*this);
    pickBackground();
    screen_ = addChild(GameScreen::node(*this));
    playOpening(*this, [this] { finishGo(); });
    showItems();
    addSideMasks(*this);
}

// Unlike the other events, it draws even when there is only one to choose from.
void BasketGame::pickBackground() {
    const long index = lrand48() % (hasAllScenery() ? std::ssize(kSkies) : 1);
    bs2play->background = static_cast<int>(index) + 1;
    setColor(kSkies.at(index));
}

// The tip-in's icon flies to its place in the display, and stays for as long as a tip-in is to be had.
void BasketGame::showItems() {
    tipInIcon_->setVisible(false);
    paradeItems(*this, kIcons,
                act::sequence(act::moveTo(0.3F, kTipInPlace), deleteSprite(),
                              RVFuncHelper::create([this] { tipInIcon_->setVisible(true); })));
}

void BasketGame::finishGo() {
    screen_->startGame();
}

void BasketGame::PAUSE() {
    openPauseLayer(*this, BSPauseLayer::node());
}

void BasketGame::showCombo() {
    ::showCombo(*this, bs2play->combo, kComboStyle);
}

void BasketGame::showTipInSprite() {
    tipInIcon_->stopAllActions();
    tipInIcon_->run(act::fadeIn(kTipInFadeTime));
}

void BasketGame::hideTipInSprite() {
    tipInIcon_->stopAllActions();
    tipInIcon_->run(act::fadeOut(kTipInFadeTime));
}

void BasketGame::timeOver() {
    pauseButton_->setEnabled(false);
    playTimeOver(*this);
}
