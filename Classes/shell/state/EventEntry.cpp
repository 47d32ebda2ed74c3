// The part of the play state that knows the event scenes.

#include "events/archery/ACGameScene.h"
#include "events/basketball/BS2BasketGame.h"
#include "events/clay/AngryGameScene.h"
#include "events/hurdles/HWGameDirector.h"
#include "events/records/PlayRecords.h"
#include "shell/navigation/LoadingScene.h"
#include "shell/state/GameSystem.h"

void GameSystem::initGameAndStart(const std::string& code) {
    trplay->eventScore = 0;
    enterEvent(code);
}

// Each branch resets the event's record before it asks for the scene, so that the round does not
// start with the last one's state. A code that names no event, such as the empty text that
// getTornavelGame() gives at the end, changes neither record nor scene.
void GameSystem::enterEvent(const std::string& code) {
    if (code == gamecode::kArchery) {
        acplay->reset();
        switchTo<ACGameScene>();
    } else if (code == gamecode::kClay) {
        akplay->reset();
        switchTo<AngryGameScene>();
    } else if (code == gamecode::kBasketball) {
        bs2play->reset();
        switchTo<BasketGame>();
    } else if (code == gamecode::kHurdles) {
        hwplay->reset();
        switchTo<HWGameDirector>();
    }
}
