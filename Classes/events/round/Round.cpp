/*
 * Gathers stateless helpers that an event calls as its round runs: music and warm-up at the start,
 * the choice of scenery, the masks and pause controls, and the shake actions.
 */
#include "events/round/Round.h"

#include <array>
#include <span>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "events/round/Combo.h"
#include "events/round/Dice.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "shell/common/Layout.h"
#include "shell/common/PauseLayer.h"
#include "shell/state/CommonGame.h"

using namespace engine;

namespace {

constexpr float kJoltTime = 0.05F;
constexpr std::array<Vec2, 10> kJolts{
    {{-4, 3}, {3, -2}, {-3, 2}, {3, -4}, {-4, 2}, {3, 2}, {-4, -2}, {5, 2}, {-2, -4}, {5, 3}}};

ActionPtr shake(std::span<const Vec2> jolts, Vec2 origin) {
    std::vector<ActionPtr> moves;
    for (const Vec2 jolt : jolts) {
        moves.push_back(act::moveBy(kJoltTime, jolt));
    }
    // The jolts are relative and do not cancel out: all ten add up to (2, 2), the first five to
    // (-5, 1). This absolute move brings the node back to its origin.
    moves.push_back(act::moveTo(kJoltTime, origin));
    return act::sequence(std::move(moves));
}

}  // namespace

void beginRound(Node& layer) {
    playSound("hotshots.mp3");
    warmUpCombo(layer);
}

bool hasAllScenery() {
    return saveData->getValue(savekey::kReview, 0) != 0;
}

int pickScenery(int count) {
    // With a count of 3 the draw gives 0 to 2 and the result 1 to 3. The count must be above zero,
    // since drawBelow takes a remainder by it.
    return hasAllScenery() ? 1 + drawBelow(count) : 1;
}

void addSideMasks(Node& layer) {
    // The anchors put the left picture's right edge at x = 0 and the right picture's left edge at
    // the screen's width, so neither covers the playing area.
    layer.addChild(create<Sprite>("left.png"), {0, kScreenCentre.y}, kFrontmost)->setAnchor({1, 0.5F});
    layer.addChild(create<Sprite>("right.png"), {kScreenSize.width, kScreenCentre.y}, kFrontmost)->setAnchor({0, 0.5F});
}

MenuItem* addPauseButton(Node& layer, CommonGame& game, int z) {
    auto* menu = layer.addChild(create<Menu>(), z);
    // The button keeps a reference to the game, which must outlive it.
    return menu->addChild(create<ImageMenuItem>("ui_stop.png", [&game] { game.PAUSE(); }), {34, 285});
}

void openPauseLayer(Node& layer, PauseLayer* pauseLayer) {
    playSound("select.mp3");
    // Losing the focus pauses at any moment, and neither "time over" nor the shield may hide the buttons.
    // Alerts stand on the scene itself, and so still come above it.
    layer.addChild(pauseLayer, kFrontmost);
    RV::RVLog("pause");
}

ActionPtr shakeAction(Vec2 origin) {
    return shake(kJolts, origin);
}

// Five jolts and the return take 6 * 0.05 = 0.3 seconds, against 0.55 for the full shake.
ActionPtr shortShakeAction(Vec2 origin) {
    return shake(std::span(kJolts).first(5), origin);
}
