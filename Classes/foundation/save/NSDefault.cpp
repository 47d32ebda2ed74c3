/*
 * Reads and writes the player's figures in saveData, each under a key of its own. Money and names
 * are read with a default, and medals and starts are counted up through increment(). The friend
 * timers store wall-clock seconds as text through noteTime(), and isDue() compares them with an
 * interval.
 */
#include "foundation/save/NSDefault.h"

#include "engine/device/Device.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/text/Numbers.h"

namespace {

// Passed as the default, for a save that holds no amount yet.
constexpr int kStartingGold = 5000;
constexpr int kStartingRubies = 5;

// A missing count reads as 0, so the first call stores 1.
void increment(std::string_view key) {
    saveData->setKeyValue(key, saturatingAdd(saveData->getValue(key, 0), 1));
}

void noteTime(std::string_view key) {
    saveData->setKeyValue(key, std::to_string(engine::device().clock->wallSeconds()));
}

// True once more than `interval` seconds have passed. A time noted at 1000 with an interval of
// 3600 is due at 4601 but not yet at 4600. A missing entry counts as time 0, long ago.
bool isDue(std::string_view key, int interval) {
    return toInt64(saveData->getValue(key, "0")) < engine::device().clock->wallSeconds() - interval;
}

// The prefix keeps a friend's invitation time apart from the sending time, whose key is the bare
// id.
std::string invitationKey(std::string_view friendId) {
    return "INVITE" + std::string(friendId);
}

}  // namespace

int NSDefault::getGold() {
    return saveData->getValue(savekey::kGold, kStartingGold);
}

int NSDefault::getRuby() {
    return saveData->getValue(savekey::kRuby, kStartingRubies);
}

std::string NSDefault::getUserName() {
    return saveData->getValue(savekey::kUserName, "");
}

void NSDefault::setUserName(std::string_view name) {
    saveData->setKeyValue(savekey::kUserName, name);
}

std::string NSDefault::getCountry() {
    return saveData->getValue(savekey::kCountry, "");
}

void NSDefault::setCountry(std::string_view country) {
    saveData->setKeyValue(savekey::kCountry, country);
}

void NSDefault::incGoldMedal() {
    increment(savekey::kGoldMedals);
}

void NSDefault::incSilverMedal() {
    increment(savekey::kSilverMedals);
}

void NSDefault::incCopperMedal() {
    increment(savekey::kCopperMedals);
}

void NSDefault::incTop10Medal() {
    increment(savekey::kTop10Medals);
}

void NSDefault::incArcherCount() {
    increment(savekey::kArcheryStarts);
}

void NSDefault::incClayCount() {
    increment(savekey::kClayStarts);
}

void NSDefault::incBasketCount() {
    increment(savekey::kBasketStarts);
}

void NSDefault::incHurdleCount() {
    increment(savekey::kHurdleStarts);
}

// The interval is not stored, so the same noted time can be tested against different waits.
bool NSDefault::getIsSendable(std::string_view friendId, int interval) {
    return isDue(friendId, interval);
}

// Starts the wait: from here on getIsSendable() answers false until the interval has run out.
void NSDefault::setIsSendable(std::string_view friendId) {
    noteTime(friendId);
}

bool NSDefault::getIsInvitable(std::string_view friendId, int interval) {
    return isDue(invitationKey(friendId), interval);
}

// Restarts the wait for invitations alone, and leaves the friend's sending time as it was.
void NSDefault::setIsInvitable(std::string_view friendId) {
    noteTime(invitationKey(friendId));
}
