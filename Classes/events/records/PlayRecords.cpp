/*
 * Holds one lasting record per event and one for the tournament, each made on first use by its
 * sharedObject. Events write through addScore, which copies the new total to the tournament's
 * record, and latestScoreOf reads a score back by game code.
 */
#include "events/records/PlayRecords.h"

#include "engine/core/Immortal.h"
#include "shell/state/GameCodes.h"

ACPlay* const acplay = ACPlay::sharedObject();
AKPlay* const akplay = AKPlay::sharedObject();
BS2Play* const bs2play = BS2Play::sharedObject();
HWPlay* const hwplay = HWPlay::sharedObject();
TRPlay* const trplay = TRPlay::sharedObject();

void PlayRecord::reset() {
    combo = 0;
    score = 0;
}

void PlayRecord::addScore(int points) {
    score += points;
    // These two lines store the running total, not the points, so they must come after the
    // addition.
    trplay->eventScore = score;
    trplay->eventScores[gameCode] = score;
}

// This hides PlayRecord::reset, which is not virtual: a call through a PlayRecord pointer would
// leave speedLevel and elapsed as they were.
void HWPlay::reset() {
    PlayRecord::reset();
    speedLevel = 0;
    elapsed = 0;
}

ACPlay* ACPlay::sharedObject() {
    static ACPlay record(gamecode::kArchery);
    return &record;
}

AKPlay* AKPlay::sharedObject() {
    static AKPlay record(gamecode::kClay);
    return &record;
}

BS2Play* BS2Play::sharedObject() {
    static BS2Play record(gamecode::kBasketball);
    return &record;
}

HWPlay* HWPlay::sharedObject() {
    static HWPlay record(gamecode::kHurdles);
    return &record;
}

TRPlay* TRPlay::sharedObject() {
    static engine::Immortal<TRPlay> record;
    return &*record;
}

int latestScoreOf(const std::string& gameCode) {
    for (const PlayRecord* record : std::initializer_list<const PlayRecord*>{acplay, akplay, bs2play, hwplay}) {
        if (gameCode == record->gameCode) {
            return record->score;
        }
    }
    return gameCode == gamecode::kTournament ? static_cast<int>(trplay->eventScore) : 0;
}
