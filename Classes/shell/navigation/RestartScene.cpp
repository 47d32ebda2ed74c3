/*
 * Asks the server to start the event and, only after a good reply, charges the shop's price, uses
 * a heart and enters the event. A failed reply costs nothing and raises an alert whose button
 * sends the same request again.
 */
#include "shell/navigation/RestartScene.h"

#include "foundation/save/SaveData.h"
#include "foundation/widgets/RVModalAlert.h"
#include "services/server/Kestrand.h"
#include "services/server/Replies.h"
#include "shell/common/Messages.h"
#include "shell/common/TitleArt.h"
#include "shell/state/GameSystem.h"
#include "shell/state/Purse.h"

RestartScene::RestartScene(const Argument& argument) : shop_(argument.first), gameCode_(argument.second) {
    addTitleScreen(*this);
    playInfo->usedItems = shop_->selection();
    askToStart();
}

RestartScene::~RestartScene() {
    // Withdraws the pending command, so that a late reply does not reach a destroyed scene.
    kestrand->removeCommand(this);
}

void RestartScene::askToStart() {
    kestrand->command("startscores", {{"type", gameCode_}}, this, &RestartScene::finishStartScores);
}

void RestartScene::finishStartScores(const JsonBox::Object& reply) {
    if (!isOk(reply)) {
        RVModalAlert("", message::kCouldNotStart, {{"OK", this, &RestartScene::askToStart}});
        return;
    }
    // Lives to the end of the function, so both the gold and the heart are taken within it.
    const SaveData::Transaction entryFee;
    shop_->charge();
    purse::useHeart();
    playInfo->gameCode = reply["param"]["type"].getString();
    GameSystem::enterEvent(playInfo->gameCode);
}
