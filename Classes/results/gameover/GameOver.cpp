/*
 * Draws the weekly ranking from the server's reply, judges the score against the stored records
 * and awards experience. finishGetScores and appearMe are separate entries, and neither waits for
 * the other: the judgement takes its score from the reply, the experience from the latest score
 * known to the game. Both need the nodes or the hub in place, so init comes first.
 */
#include "results/gameover/GameOver.h"

#include <cmath>

#include "events/records/PlayRecords.h"
#include "events/records/RecordStore.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/text/RVLog.h"
#include "results/gameover/Judge.h"
#include "results/rankings/PercentileMarker.h"
#include "results/rankings/RankingRows.h"
#include "services/server/Kestrand.h"
#include "services/server/Replies.h"
#include "shell/common/Messages.h"
#include "shell/hub/UIMediator.h"
#include "shell/state/GameSystem.h"
#include "shell/state/Purse.h"

using namespace engine;

namespace {

constexpr RankingGrid kGrid = RankingGrid::evenlyFrom(171);
constexpr float kBarY = 215;

// Never more than the level takes to pass.
int experienceFor(int score, int level) {
    // The gain grows more slowly than the score: 100000 gives about 5.6, which is cut to 5, and a
    // level that needs only 3 gives 3.
    const int need = playInfo->expFromLv(level);
    const float raw = std::pow(static_cast<float>(score), 0.75F) * 10 / 10000;
    return static_cast<float>(need) > raw ? static_cast<int>(raw) : need;
}

const char* judgeOf(RecordStore::Outcome outcome) {
    if (outcome == RecordStore::Outcome::Best) {
        return judge::kBest;
    }
    return outcome == RecordStore::Outcome::WeeklyBest ? judge::kWeeklyBest : judge::kNoRecord;
}

}  // namespace

GameOver::~GameOver() {
    kestrand->removeCommand(this);
}

void GameOver::init() {
    back_ = addChild(create<Sprite>("gameover_back.png"));
    marker_ = back_->addChild(create<PercentileMarker>(kBarY), 2);
    scheduleUpdate();
}

void GameOver::update(float dt) {
    marker_->step(dt);
}

void GameOver::finishGetScores(const JsonBox::Object& reply) {
    RV::RVLog("state %", reply["state"].getString());
    // A failed report ends here: no load is counted, nothing is judged and no score goes on to the
    // social network.
    if (!isOk(reply)) {
        hub().showFailedGameOver(message::kScoreNotReported);
        return;
    }
    hub().incLoadCount();
    drawPlayerCount(*back_, {226, 264}, reply);
    // The score that is judged is the server's word for it.
    const int score = drawRankingRows(*back_, kGrid, reply);
    judgeScore(score, reply["myrank"].getInt());
    hub().sendFacebookScore();
    marker_->glideTo(reply);
}

void GameOver::judgeScore(int score, int rank) {
    // A game code without a record store gets no judgement. The bests are read after submit, so
    // they are the ones that stand once this score is in.
    if (const RecordStore* records = RecordStore::of(playInfo->gameCode)) {
        const RecordStore::Outcome outcome = records->submit(playInfo->week, score);
        hub().showJudgeOnGameOver(judgeOf(outcome), rank, score, records->getMaxScore(),
                                  records->getWeeklyMaxScore().score);
    }
}

void GameOver::appearMe() {
    const bool doubled = playInfo->uses(item::kExp);
    if (doubled) {
        hub().showExp2();
    }
    // Read before the new experience is saved, because the level after it is compared with this
    // one.
    const int levelBefore = purse::level();
    // Of a tournament only the last event counts.
    const int gain = (doubled ? 2 : 1) * experienceFor(latestScoreOf(playInfo->gameCode), levelBefore);
    saveData->setKeyValue(savekey::kExp, saturatingAdd(purse::experience(), gain));
    hub().refreshEXP();
    if (purse::level() > levelBefore) {
        celebrateLevel();
    }
}

void GameOver::celebrateLevel() {
    if (hub().getHeartSize() < purse::kFullHearts) {
        giveHearts(1);
    }
    hub().showLevelUp();
}
