/*
 * Ends a round whose time ran out: input goes off, a banner plays, and the last action on the
 * banner sends a WeekRequest, which is given leaveRound() as the function that changes the scene.
 */
#include "events/round/TimeOver.h"

#include "engine/actions/Actions.h"
#include "engine/ui/MenuItem.h"
#include "events/tournament/TornavelMiddle.h"
#include "foundation/animation/RVFuncHelper.h"
#include "foundation/sound/RVSoundEngine.h"
#include "shell/common/Layout.h"
#include "shell/navigation/HubEntry.h"
#include "shell/navigation/LoadingScene.h"
#include "shell/state/GameSystem.h"

using namespace engine;

namespace {

constexpr int TIMEOVERWIDTH = 250;
constexpr int TIMEOVERHEIGHT = 105;
constexpr Sheet kTimeOver{
    .file = "timeover.png", .columns = 2, .frames = 4, .size = {TIMEOVERWIDTH, TIMEOVERHEIGHT}, .delay = 0.1F};
// Eight passes over 4 frames of 0.1 s keep the banner up for about 3.2 s before the request goes
// out.
constexpr int kTimesPlayed = 8;

// Inside a tournament with a game still named, the intermission comes next; in the other cases the
// hub does.
void leaveRound() {
    if (playInfo->isTournament() && !playInfo->getTornavelGame().empty()) {
        switchTo<TornavelMiddle>();
    } else {
        enterHubAfterRound();
    }
}

void finishTimeOver(Node& layer, WeekRequest::FailureTexts texts) {
    layer.addChild(create<WeekRequest>(texts, leaveRound))->send();
}

}  // namespace

void playTimeOver(Layer& layer, MenuItem& pauseButton, int z, WeekRequest::FailureTexts texts) {
    layer.setTouchEnabled(false);
    pauseButton.setEnabled(false);

    // The int picks the overload that repeats; a bool here would pick the one that loops or plays
    // once.
    auto [animation, picture] = SceneUtil::playAnimation(kTimeOver, kTimesPlayed);
    layer.addChild(picture, kScreenCentre, z)->setScale(1.2F);
    picture->run(
        act::sequence(std::move(animation), RVFuncHelper::create([&layer, texts] { finishTimeOver(layer, texts); })));
    playSound("timeover.mp3");
}
