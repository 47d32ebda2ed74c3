/*
 * Replaces the running screen with AVIntro by way of LoadingScene, handing over the mode.
 */
#include "shell/navigation/HubEntry.h"

#include "shell/hub/AVIntro.h"
#include "shell/navigation/LoadingScene.h"
#include "shell/state/GameSystem.h"

void enterHub(INIT_MODE mode) {
    switchTo<AVIntro>(mode);
}

void enterHubAfterRound() {
    enterHub(playInfo->isTournament() ? INIT_MODE::AfterTournament : INIT_MODE::AfterEvent);
}
