/*
 * Settles a round's length, aim size and bird odds from the kind of play and its items, and shifts
 * both guns' last shots later to put off idling.
 */
#include "events/clay/AKGameInfo.h"

#include "shell/state/GameSystem.h"

namespace {

constexpr int kSingleSeconds = 40;
constexpr int kTournamentSeconds = 27;
constexpr float kLargeAimScale = 1.1F;
constexpr int kBirdOdds = 8;
constexpr int kFewerBirdsOdds = 10;

}  // namespace

AKGameInfo::AKGameInfo()
    : INIT_GAME_TIME(playInfo->isTournament() ? kTournamentSeconds : kSingleSeconds),
      aimScale(playInfo->uses(item::kSecond) ? kLargeAimScale : 1),
      birdOdds(playInfo->uses(item::kFirst) ? kFewerBirdsOdds : kBirdOdds) {}

void AKGameInfo::postponeIdling(float seconds) {
    lastShot.left += seconds;
    lastShot.right += seconds;
}
