/*
 * Gives hearts to the player, drawing them in the hub's header before adding them to the purse.
 */
#include "shell/hub/UIColleague.h"

#include "shell/hub/UIMediator.h"
#include "shell/state/Purse.h"

void UIColleague::giveHearts(int count) const {
    for (int added = 0; added < count && hub().getHeartSize() < purse::kFullHearts; ++added) {
        hub().addHeartSprite();
    }
    // The whole count is saved, even where the header stopped at kFullHearts.
    purse::addHearts(count);
}
