// What the hub does for the game-over panel.

#include <cstdlib>

#include "events/records/RecordStore.h"
#include "foundation/animation/SceneUtil.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/RVLog.h"
#include "foundation/widgets/RVModalAlert.h"
#include "results/friends/FacebookRank.h"
#include "results/gameover/GameOver.h"
#include "results/gameover/MyScore.h"
#include "services/facebook/FBConnector.h"
#include "services/java/ML.h"
#include "services/java/StorePages.h"
#include "services/server/Kestrand.h"
#include "shell/hub/AVIntro.h"
#include "shell/hub/HubLayout.h"
#include "shell/hub/ScoreReport.h"
#include "shell/state/GameSystem.h"

using namespace engine;

namespace {

// Six frames of 0.2 seconds make the picture last 1.2 seconds.
constexpr Sheet kLevelUp{.file = "levelup.png", .columns = 3, .frames = 6, .size = {170, 170}, .delay = 0.2F};
constexpr Vec2 kLevelUpPlace{380, 180};

constexpr Sheet kDoubleExp{.file = "expx2.png", .columns = 3, .frames = 3, .size = {52, 32}, .delay = 0.2F};
constexpr Vec2 kDoubleExpPlace{420, 270};
constexpr int kDoubleExpRepeats = 6;
constexpr float kDoubleExpScale = 1.5F;

// A review is asked for only after a fine round, and then only once in so many times.
constexpr int kReviewScore = 200000;
constexpr int kReviewOdds = 15;

// Leaves out a best score that was made in another week. With 3000 and 4000 from week 12 and 9000
// from week 11, the total for week 12 is 7000. The sum stops at the limit of int instead of
// wrapping round.
int totalOfWeek(int week) {
    int total = 0;
    for (const RecordStore* store : kEventStores) {
        const RecordStore::Weekly best = store->getWeeklyMaxScore();
        if (best.week == week) {
            total = saturatingAdd(total, best.score);
        }
    }
    return total;
}

}  // namespace

// The only button sends the score again through GAMEOVERRETRY, and the answer goes to
// GameOver::finishGetScores just as the first one did.
void AVIntro::showFailedGameOver(const std::string& message) {
    RVModalAlert("", message, {{"RETRY", this, &AVIntro::GAMEOVERRETRY}});
}

void AVIntro::GAMEOVERRETRY() {
    kestrand->command("getscores", roundReport(), gameOver_, &GameOver::finishGetScores);
}

void AVIntro::showJudgeOnGameOver(const std::string& judge, int rank, int score, int best, int weeklyBest) {
    myScore_->showJudgeOnGameOver(judge, rank, score, best, weeklyBest);
    playSound("slot.mp3");
    if (score >= kReviewScore && lrand48() % kReviewOdds == 0 && saveData->getValue(savekey::kReview, 0) == 0) {
        // Saved before the player answers, so that NO also counts and the question does not return
        // after a later round.
        saveData->setKeyValue(savekey::kReview, 1);
        RVModalAlert("", ML::key("opennewmap"), {{"NO"}, {"YES", this, &AVIntro::goReview}});
    }
}

void AVIntro::goReview() {
    write_review();
    saveData->setKeyValue(savekey::kReview, 1);
}

void AVIntro::showLevelUp() {
    playSound("levelup.mp3");
    playOnce(*this, kLevelUp, kLevelUpPlace, hublayout::kPanelZ);
}

void AVIntro::showExp2() {
    // Three frames of 0.2 seconds, shown six times, take 3.6 seconds.
    playOnce(*this, kDoubleExp, kDoubleExpPlace, hublayout::kPanelZ, kDoubleExpRepeats)->setScale(kDoubleExpScale);
}

// Sends the week's total over the events, not the score of the last round. Without a login nothing
// is sent, and finishFacebookSendScore is not called from here.
void AVIntro::sendFacebookScore() {
    if (isOnFacebook()) {
        FBConnector::get()->sendScore(totalOfWeek(playInfo->week), this, &AVIntro::finishFacebookSendScore);
    }
}

void AVIntro::finishFacebookSendScore(const JsonBox::Value& answer) {
    RV::RVLog("%", answer);
    // Waits for the answer so that the friends are asked for after the score has been sent. The
    // answer itself is only logged, so an error in it does not stop the loading.
    facebookRank_->loadFriends();
}
