/*
 * Reads each amount from the save store, changes it and writes it back, so there is no second copy
 * to keep in step. useHeart() does not check for an empty set, so canStartRound() has to be asked
 * first.
 */
#include "shell/state/Purse.h"

#include "foundation/save/NSDefault.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/text/Numbers.h"
#include "shell/state/GameSystem.h"

namespace purse {

void addGold(int amount) {
    saveData->setKeyValue(savekey::kGold, saturatingAdd(NSDefault::getGold(), amount));
}

void addRubies(int amount) {
    saveData->setKeyValue(savekey::kRuby, saturatingAdd(NSDefault::getRuby(), amount));
}

int hearts() {
    return saveData->getValue(savekey::kHearts, kFullHearts);
}

void addHearts(int count) {
    saveData->setKeyValue(savekey::kHearts, saturatingAdd(hearts(), count));
}

bool hasFreePlay() {
    return saveData->getValue(savekey::kFreeToday, 0) != 0;
}

bool canStartRound() {
    return hearts() >= 1 || hasFreePlay();
}

void useHeart() {
    if (hasFreePlay()) {
        return;
    }
    // Tested before the heart is taken. Going from 5 to 4 notes the time, while 7 to 6 or 4 to 3
    // leaves it as it was.
    if (hearts() == kFullHearts) {
        saveData->setKeyValue(savekey::kHeartBaseTime, playInfo->serverTime_s());
    }
    addHearts(-1);
}

int experience() {
    return saveData->getValue(savekey::kExp, 0);
}

int level() {
    return playInfo->getLV_EXP(experience()).level;
}

}  // namespace purse
