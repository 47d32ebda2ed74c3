#include "shell/state/CommonGame.h"

#include "shell/state/GameSystem.h"

CommonGame::CommonGame() {
    playInfo->runningGame = this;
}

CommonGame::~CommonGame() {
    // The next event may have been built already.
    if (playInfo->runningGame == this) {
        playInfo->runningGame = nullptr;
    }
}
