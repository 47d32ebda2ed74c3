/*
 * Builds the JSON that reports a finished round or a whole tournament. Both go through report,
 * which adds the score of each event, and differ in how the score is chosen and what else they
 * tell.
 */
#include "shell/hub/ScoreReport.h"

#include "events/records/PlayRecords.h"
#include "foundation/save/NSDefault.h"
#include "services/server/Kestrand.h"
#include "shell/state/GameSystem.h"
#include "shell/state/Purse.h"

namespace {

// Not the gold that was picked up, but the number that servers have always been sent.
constexpr int kTournamentReportGold = 2643;

// The last event's score has not been added to the total.
int tournamentScore() {
    // The sum stops at the largest value instead of overflowing.
    return saturatingAdd(trplay->total, trplay->eventScore);
}

int roundScore() {
    return playInfo->isTournament() ? tournamentScore() : latestScoreOf(playInfo->gameCode);
}

JsonBox::Object report(int score, JsonBox::Object userData) {
    // These four keys are written last and would replace any the caller had set under the same
    // names.
    userData["hw"] = trplay->eventScores[gamecode::kHurdles];
    userData["ac"] = trplay->eventScores[gamecode::kArchery];
    userData["ak"] = trplay->eventScores[gamecode::kClay];
    userData["bs"] = trplay->eventScores[gamecode::kBasketball];
    return {{"score", score}, {"isover", true}, {"userdata", std::move(userData)}};
}

}  // namespace

// The purse is read at the moment of the call, so changes made later are not in the report.
JsonBox::Object roundReport() {
    return report(roundScore(), {{"gold", playInfo->roundGold},
                                 {"level", purse::level()},
                                 {"exp", purse::experience()},
                                 {"havingmoney", NSDefault::getGold()},
                                 {"heart", purse::hearts()},
                                 {"device", kestrand->getDeviceInfo()},
                                 {"items", listItems(playInfo->usedItems)}});
}

JsonBox::Object tournamentReport() {
    // The tournament's sum is used without asking whether one is being played, so the caller must
    // know.
    return report(tournamentScore(), {{"gold", kTournamentReportGold}});
}
