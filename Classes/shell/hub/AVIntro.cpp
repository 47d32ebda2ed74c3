/*
 * Builds the hub's scene, sends its first requests and decides when the title gives way to the
 * menu or the result. The constructor places the panels at their waiting places, and the first
 * onEntered sends the requests. Each finished step calls incLoadCount, and the call that reaches
 * the target brings in a ranking and the main menu at start-up, or the game-over panel after a
 * round. The setters and getters at the end pass calls from the panels on to the header and
 * playInfo.
 */
#include "shell/hub/AVIntro.h"

#include "BuildSettings.h"
#include "engine/resources/FrameCache.h"
#include "events/records/RecordStore.h"
#include "foundation/save/NSDefault.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "foundation/widgets/NodeUtil.h"
#include "foundation/widgets/RVModalAlert.h"
#include "results/friends/FacebookPost.h"
#include "results/friends/FacebookRank.h"
#include "results/gameover/GameOver.h"
#include "results/gameover/MyScore.h"
#include "results/rankings/CountryRank.h"
#include "services/facebook/FBConnector.h"
#include "services/java/Activity.h"
#include "services/server/Kestrand.h"
#include "services/server/Replies.h"
#include "shell/hub/HubLayout.h"
#include "shell/hub/HubNotices.h"
#include "shell/hub/IntroHead.h"
#include "shell/hub/RoundStart.h"
#include "shell/hub/ScoreReport.h"
#include "shell/options/Option.h"
#include "shell/state/GameSystem.h"

using namespace engine;
using namespace hublayout;

namespace {

constexpr int kAppVersion = 10;

// The advertisement, the update notice, the countries, the week and the clock.
constexpr int kStepsAtStartUp = 5;
// The score, the countries and the clock.
constexpr int kStepsAfterRound = 3;

void introducePlayer() {
    kestrand->setFlag(NSDefault::getCountry());
    kestrand->setNick(NSDefault::getUserName());
    kestrand->setup(settings::kServerAppId, settings::kServerKey, kActivityClass, kAppVersion);
    RV::RVLog("end setup %", RV::getLocalCode());
}

// Restamps a record whose saved week differs, whether older or newer, and sets its weekly best to
// 0. A store holding 5000 for week 11 holds 0 for week 12 after a call with 12, and a second call
// with 12 changes nothing.
void resetWeeklyRecords(int week) {
    for (const RecordStore* store : kAllStores) {
        if (store->getWeeklyMaxScore().week != week) {
            store->setWeeklyMaxScore(week, 0);
        }
    }
}

}  // namespace

AVIntro::AVIntro(INIT_MODE mode) : initMode_(mode) {
    FrameCache::get().loadAtlas("flags.plist");
    playSound("RetroSpace.mp3");
    if (initMode_ == INIT_MODE::StartUp) {
        introducePlayer();
        notices_ = addChild(create<HubNotices>(*this));
    }
    buildScene();
}

AVIntro::~AVIntro() {
    // Commands and Facebook calls are given this hub as the target of their answers. Both
    // registrations go first, so that no late answer reaches a hub that is being destroyed.
    FBDelegator::getInstance()->removeTarget(this);
    kestrand->removeCommand(this);
    purgeCaches();
}

// The panels made here are used elsewhere without a null test, some as the targets of the first
// requests, so they cannot wait for buildOnce as the shops do.
void AVIntro::buildScene() {
    addMainBackground(*this);
    gameOver_ = addChild(GameOver::node(this), kWaitLeft, kPanelZ);
    header_ = addChild(IntroHead::node(this), kFrontmost);
    countryRank_ = addChild(CountryRank::node(this), kRankingWait, kPanelZ);
    facebookPost_ = addChild(FacebookPost::node(this), kWaitAbove, kPanelZ);
    option_ = addChild(Option::node(this), kWaitAbove, kPanelZ);
    myScore_ = addChild(MyScore::node(this), kMyScore + kCardAside, kPanelZ);
    // Needs the header and the score card, so both are made above. Until this line menu_ is empty,
    // which is why its users test it first.
    menu_.emplace(*this, *header_, *myScore_, initMode_,
                  HubMenu::Handlers{.start = [this] { START(); },
                                    .moreApps = [this] { MOREAPPS(); },
                                    .option = [this] { OPTION(); },
                                    .home = [this] { HOME(); },
                                    .restart = [this] { RESTART(); }});
    facebookRank_ = addChild(FacebookRank::node(this), kRankingWait, kPanelZ);
    roundStart_ = addChild(create<RoundStart>(*this, *header_));
}

// The hub also leaves the stage and returns when the flag picker covers it.
void AVIntro::onEntered() {
    // Valid only while the hub is on the stage. onExited sets it back to null.
    playInfo->header = header_;
    // The store may have reported a purchase in the meantime.
    header_->setRuby(NSDefault::getRuby());
    // A request can fail on the spot, and an alert raised any earlier would go with the loading scene.
    if (!std::exchange(requestsSent_, true)) {
        sendEntryRequests();
    }
}

void AVIntro::onExited() {
    playInfo->header = nullptr;
}

// Runs once for each hub, since a second set of answers would push incLoadCount on again. Friends
// are loaded here only at start-up. After a round finishFacebookSendScore loads them, once the
// score has been answered.
void AVIntro::sendEntryRequests() {
    if (notices_) {
        notices_->request();
    }
    header_->syncTimeWithInc();

    const CommandParam countries("getflagranks", {{"type", gamecode::kTournament}}, countryRank_,
                                 &CountryRank::finishGetFlagRank);
    if (initMode_ == INIT_MODE::StartUp) {
        kestrand->command({countries, CommandParam("getweek", this, &AVIntro::finishGetWeek)});
        if (isOnFacebook()) {
            facebookRank_->loadFriends();
        }
    } else {
        const JsonBox::Object report = initMode_ == INIT_MODE::AfterTournament ? tournamentReport() : roundReport();
        kestrand->command({CommandParam("getscores", report, gameOver_, &GameOver::finishGetScores), countries});
    }
}

bool AVIntro::isOnFacebook() {
    return FBConnector::get()->isUsed() && FBConnector::get()->isLogin();
}

// The target is 5 at start-up and 3 after a round, with one more for the friends while the player
// is logged in to Facebook. The login is read anew on each call, so a logout midway lowers a
// target of 6 to 5.
void AVIntro::incLoadCount() {
    ++loadCount_;
    const bool startingUp = initMode_ == INIT_MODE::StartUp;
    const int friendsStep = isOnFacebook() ? 1 : 0;
    if (loadDone_ || loadCount_ < (startingUp ? kStepsAtStartUp : kStepsAfterRound) + friendsStep) {
        return;
    }
    // Set before anything is shown, so that a step reported during the showing returns above and
    // does not bring the panels in twice.
    loadDone_ = true;
    if (startingUp) {
        showRank();
        if (menu_) {
            menu_->bringInMainMenu();
        }
    } else {
        showGameOver();
    }
}

void AVIntro::finishGetWeek(const JsonBox::Object& reply) {
    // Counted before the answer is checked. A failed request must still complete its step, or the
    // title would stay up for good.
    incLoadCount();
    if (!isOk(reply)) {
        return;
    }
    const bool weekGiven = playInfo->takeWeek(reply);
    playInfo->weekTime = GameSystem::getCurrentTime_s();
    setFacebookLeftTime(reply["lefttime"].getInt());
    // Without a week in the reply there is nothing to compare the records with, so they stay as
    // they are.
    if (weekGiven) {
        resetWeeklyRecords(playInfo->week);
    }
}

void AVIntro::setFacebookLeftTime(int seconds) {
    facebookRank_->leftTime = static_cast<float>(seconds);
}

void AVIntro::showAlert(const std::string& message) {
    showMessage(message);
}

void AVIntro::setGold(int gold) {
    header_->setGold(gold);
}

void AVIntro::setRuby(int rubies) {
    header_->setRuby(rubies);
}

void AVIntro::refreshEXP() {
    header_->refreshEXP();
}

int AVIntro::getHeartSize() const {
    return header_->getHeartSize();
}

void AVIntro::addHeartSprite() {
    header_->addHeartSprite();
}

int AVIntro::getCurrentTime_s() const {
    return playInfo->serverTime_s();
}
