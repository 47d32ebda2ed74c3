/*
 * Starts the game's shared services, shows the first scene, and holds or releases the game as the
 * player leaves and returns. The save data is created before the sound switches are read from it.
 * Going to the background pauses a running round and then the director; coming back resumes the
 * director only when no round is running. Each tick gives ProgressKeeper and then KeptFilesNotice
 * their turn, and either may raise an alert and pause the round.
 */
#include "shell/app/GameApplication.h"

#include <array>
#include <cstdlib>

#include "BuildSettings.h"
#include "engine/device/Device.h"
#include "engine/scene/Director.h"
#include "foundation/save/NSDefault.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "services/facebook/FBConnector.h"
#include "shell/app/KeptFilesNotice.h"
#include "shell/app/ProgressKeeper.h"
#include "shell/hub/IntroHead.h"
#include "shell/navigation/HubEntry.h"
#include "shell/options/StartOption.h"
#include "shell/state/CommonGame.h"
#include "shell/state/GameSystem.h"

using namespace engine;

namespace {

// Only these ever play.
// clang-format off
constexpr std::array kFirstEffects{
    "scoring1.mp3", "scoring2.mp3", "select.mp3", "bounce.mp3", "start.mp3", "throw.mp3", "se_applyitem.mp3",
    "se_backboard01.mp3", "se_crowd01.mp3", "se_endzero.mp3", "se_levelup.mp3", "se_rim02.mp3", "se_takegold01.mp3",
    "se_takemedal.mp3", "se_throwballinzero.mp3", "se_timeover.mp3", "se_timewarning.mp3", "se_tipinfull.mp3",
    "se_useheart01.mp3", "se_useitem.mp3", "se_usetipin.mp3", "se_wagnet04.mp3", "se_crowd02.mp3", "crashonhurdle.mp3",
    "normaljump.mp3", "bbang.mp3", "birddeath.mp3", "gameselect.mp3", "uhuh.mp3", "bonustime.mp3", "shield.mp3",
    "usemoney.mp3", "useheart.mp3", "getmedal.mp3", "levelup.mp3"};
constexpr std::array kMusic{"RetroSpace.mp3", "hotshots.mp3"};
constexpr std::array kLaterEffects{
    "SE_arrow.wav", "SE_pull.wav", "SE_slot.wav", "shout.mp3", "readygo.mp3", "slot.mp3", "fever.mp3", "hurryup.mp3",
    "timeover.mp3", "p0.mp3", "p1.mp3", "p2.mp3", "p3.mp3", "p4.mp3", "p5.mp3", "p6.mp3", "p7.mp3", "exitzero.mp3"};
// clang-format on

void showFirstScene() {
    // Without a stored name the player starts at StartOption; with one, the hub opens directly.
    if (NSDefault::getUserName().empty()) {
        Director::get().replaceScene(create<Scene>(StartOption::node()));
    } else {
        enterHub(INIT_MODE::StartUp);
    }
}

void setUpSound() {
    RVSoundEngine& sound = *RVSoundEngine::sharedEngine();
    // Any value but 0 turns the sound on, and 1 is passed as the fallback.
    sound.bgmOn = saveData->getValue(savekey::kMusic, 1) != 0;
    sound.effectOn = saveData->getValue(savekey::kEffects, 1) != 0;
    for (const char* file : kFirstEffects) {
        sound.registerSoundOnEffect(file);
    }
    for (const char* file : kMusic) {
        sound.registerSoundOnBGM(file);
    }
    for (const char* file : kLaterEffects) {
        sound.registerSoundOnEffect(file);
    }
}

}  // namespace

bool GameApplication::launched() {
    RV::RVLog("launching");
    // Without a seed the drand48 family would repeat the same numbers on each run. It is set
    // before the first scene, which may already draw some.
    srand48(device().clock->wallSeconds());
    playInfo->initLvTable();
    Director::get().setFrameInterval(1.0 / 60);
    saveData->createJSON();
    showFirstScene();
    RV::RVLog("----------------");
    setUpSound();
    FBConnector::get()->setup(settings::kFacebookAppId);
    return true;
}

void GameApplication::enteredBackground() {
    device().audio->pauseMusic();
    // A PauseLayer on stage keeps the director paused, so a paused director gets no second
    // PAUSE(). The test has to come before the pause() below, which would make it fail.
    if (playInfo->runningGame && !Director::get().isPaused()) {
        playInfo->runningGame->PAUSE();
    }
    // Not set back to false, so enteredForeground() syncs the header's time only once the game has
    // been in the background.
    onceExit_ = true;
    Director::get().pause();
}

void GameApplication::enteredForeground() {
    // A round stays paused until the player leaves its pause layer.
    if (!playInfo->runningGame) {
        Director::get().resume();
    }
    if (onceExit_ && playInfo->header) {
        playInfo->header->syncTime();
    }
    device().audio->resumeMusic();
}

void GameApplication::tick() {
    ProgressKeeper::get().tick();
    KeptFilesNotice::get().tick();
}

bool GameApplication::hasWorkInBackground() const {
    // True while a file that ProgressKeeper looks after is unsaved.
    return ProgressKeeper::get().hasWork();
}
