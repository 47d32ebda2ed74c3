/*
 * Leaves the work to a WeekRequest child, whose success calls enterHubAfterRound().
 */
#include "shell/navigation/GoToHome.h"

#include "shell/common/TitleArt.h"
#include "shell/navigation/HubEntry.h"
#include "shell/navigation/WeekRequest.h"

GoToHome::GoToHome() {
    addTitleScreen(*this);
    addChild(engine::create<WeekRequest>(WeekRequest::FailureTexts::Korean, enterHubAfterRound))->send();
}
