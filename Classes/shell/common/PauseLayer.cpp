/*
 * Builds the pause panel and carries out what the player picks on it. The director stops when the
 * layer's transition ends and resumes when the layer leaves the stage, by CONTINUE() or by a
 * change of scene. RESTART() goes through the subclass's restartGame() to startSpecificGame(),
 * which compares the gold with the shop's price before it switches scenes.
 */
#include "shell/common/PauseLayer.h"

#include "engine/scene/Sprite.h"
#include "foundation/save/NSDefault.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/widgets/PriorityMenu.h"
#include "foundation/widgets/RVModalAlert.h"
#include "services/java/ML.h"
#include "shell/common/Layout.h"
#include "shell/navigation/GoToHome.h"
#include "shell/navigation/LoadingScene.h"
#include "shell/navigation/RestartScene.h"
#include "shell/state/GameSystem.h"
#include "shell/state/Purse.h"

using namespace engine;

PauseLayer::PauseLayer() {
    auto* panel = addChild(create<Sprite>("stop_back.png"), kScreenCentre);
    // At -130 the menu comes before the cover's own -129, which swallows the touches that reach
    // it.
    auto* menu = panel->addChild(PriorityMenu::menuWithItems(kMenuPriority, {}));
    const auto addButton = [&](MenuItem* button, float y) { buttons_.push_back(menu->addChild(button, {115, y}, 2)); };

    // A tournament's panel has no restart button.
    if (playInfo->isTournament()) {
        addButton(create<ImageMenuItem>("stop_continue1.png", [this] { CONTINUE(); }), 135);
        addButton(create<ImageMenuItem>("stop_home1.png", [this] { HOME(); }), 65);
        return;
    }
    auto* restart = create<ImageMenuItem>("stop_restart.png", "", "stop_restart_disable.png", [this] { RESTART(); });
    restart->setEnabled(purse::canStartRound());
    addButton(restart, 100);
    addButton(create<ImageMenuItem>("stop_continue.png", [this] { CONTINUE(); }), 146);
    addButton(create<ImageMenuItem>("stop_home.png", [this] { HOME(); }), 53);
}

void PauseLayer::onTransitionEnded() {
    Director::get().pause();
}

void PauseLayer::onExited() {
    Director::get().resume();
}

void PauseLayer::CONTINUE() {
    playSound("select.mp3");
    removeFromParent();
}

void PauseLayer::RESTART() {
    playSound("select.mp3");
    // Asked again, since the purse may have changed after the constructor set the button's state.
    if (!purse::canStartRound()) {
        showMessage(ML::key("require_heart"));
        return;
    }
    // Keeps a second tap from starting another restart. startSpecificGame() enables the buttons
    // again when the gold falls short.
    enableButtons(false);
    restartGame();
}

void PauseLayer::HOME() {
    playSound("select.mp3");
    goToHome();
}

void PauseLayer::startSpecificGame(GameShop* shop, const std::string& gameCode) {
    if (NSDefault::getGold() < shop->priceToPay()) {
        showMessage(ML::key("require_coin"));
        enableButtons(true);
        return;
    }
    switchTo<RestartScene>(RestartScene::Argument{shop, gameCode});
}

void PauseLayer::goToHome() {
    switchTo<GoToHome>();
}

void PauseLayer::enableButtons(bool enabled) {
    for (MenuItem* button : buttons_) {
        button->setEnabled(enabled);
    }
}
