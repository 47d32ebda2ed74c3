/*
 * Shows friends and their scores in a scrolling table, with buttons to send hearts and
 * invitations, above a countdown to the end of the week. After a good login the scores are fetched
 * into friends_, whose order gives the places and whose indexes are the table's rows. update works
 * out the time left on each frame and, when it has run out, asks the server for the week again.
 * The week's times are shared through playInfo, so they outlast a panel. Answers arrive later and
 * use the panel, which is why the destructor withdraws it from both services.
 */
#include "results/friends/FacebookRank.h"

#include <algorithm>
#include <array>

#include "BuildSettings.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "foundation/save/NSDefault.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/FilledIn.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/RVLog.h"
#include "foundation/text/RV_Util.h"
#include "foundation/widgets/FittedLabel.h"
#include "foundation/widgets/RVModalAlert.h"
#include "results/friends/FriendList.h"
#include "services/facebook/FBConnector.h"
#include "services/java/ML.h"
#include "services/server/Kestrand.h"
#include "services/server/Replies.h"
#include "shell/common/PanelButtons.h"
#include "shell/hub/UIMediator.h"
#include "shell/state/GameSystem.h"

using namespace engine;

namespace {

// However little time an answer leaves in the week, the next question waits so many seconds after it, for the server
// may well say the same again.
constexpr int kLeastWeekWait = 60;
// Seconds between two hearts, or two invitations, to the same friend.
constexpr int kFriendInterval = 86400;
// For so many seconds after an invitation, the next goes as a plain request and not through the network's dialog.
constexpr int kInviteDialogInterval = 34560;

constexpr int kHeartButtonTag = 541523;
constexpr int kInviteButtonTag = 214341;
constexpr Vec2 kButtonPlace{205, 18};
// Between the picture and the button.
constexpr float kTextWidth = 100;
// Of the room that a name has, from the score below it to the row's top.
constexpr float kNameHeight = 20;

struct PlaceLook {
    const char* medal;  // Null where the place is written as a number.
    const char* background;
    const char* scoreFont;
};

constexpr std::array<PlaceLook, 3> kPodium{{
    {"main_facebook_gold.png", "facebook_goldback.png", "facebook_gold.fnt"},
    {"main_facebook_silver.png", "facebook_silverback.png", "facebook_silver.fnt"},
    {"main_facebook_bronze.png", "facebook_bronzeback.png", "facebook_bronze.fnt"},
}};
constexpr PlaceLook kPlainPlace{nullptr, "facebook_list1.png", "facebook_normal.fnt"};

// When any of these panels last asked for the week, on the device's clock.
int weekRequestTime = -1;

Node* placeBadge(const PlaceLook& look, const std::string& place) {
    if (look.medal) {
        return create<Sprite>(look.medal);
    }
    auto* number = create<BitmapLabel>(place, "facebook_count.fnt");
    shrinkToWidth(*number, 28);
    return number;
}

Node* scoreLabel(const PlaceLook& look, int score) {
    auto* label = create<BitmapLabel>(std::to_string(score), look.scoreFont);
    label->setAnchor({0, 0.5F});
    shrinkToWidth(*label, kTextWidth);
    return label;
}

}  // namespace

FacebookRank::~FacebookRank() {
    FBDelegator::getInstance()->removeTarget(this);
    kestrand->removeCommand(this);
}

void FacebookRank::init() {
    // Lets update tell a week heard of before this panel was made from one heard of since.
    madeAt_ = GameSystem::getCurrentTime_s();
    auto* back = addChild(create<Sprite>("main_facebook_back.png"));
    countdown_ = back->addChild(create<BitmapLabel>("", "main2.fnt"), {218, 263}, 2);
    spinner_ = friendlist::addSpinner(*back);
    list_ = friendlist::addList(*back, [this](int row) { return friendCell(row); });
    addButtons(*back);
    requestBadge_ = back->addChild(create<Sprite>("facebook_new.png"), {58, 34}, 2);
    requestBadge_->setVisible(false);
    requestCount_ = back->addChild(create<BitmapLabel>("", "main2.fnt"), {58, 36}, 3);
    logInIfKnown();
    scheduleUpdate();
}

void FacebookRank::addButtons(Node& back) {
    auto* menu = back.addChild(create<Menu>());
    loginButton_ =
        menu->addChild(create<ImageMenuItem>("facebook_login.png", [this] { FACEBOOKLOGIN(); }), {130, 150}, 2);
    menu->addChild(create<ImageMenuItem>("main_postbox.png", [this] { POSTBOX(); }), {38, 26}, 2);

    const auto showCountries = [this] { COUNTRYRANK(); };
    addBobbingButton(*menu, "main_mini_countryrank.png", showCountries, {196, 25});
}

void FacebookRank::logInIfKnown() {
    FBConnector* facebook = FBConnector::get();
    // The button is for a player for whom isUsed() is false. Otherwise the login starts without a
    // tap, and facebookLoginFinish brings the button back if it fails.
    loginButton_->setVisible(!facebook->isUsed());
    if (facebook->isUsed() && !facebook->isLogin()) {
        spinner_->setVisible(true);
        facebook->login(this, &FacebookRank::facebookLoginFinish);
    }
}

void FacebookRank::update(float /*dt*/) {
    // leftTime counts from weekTime, the moment of the answer: 100 seconds told 40 seconds ago
    // leave 60. The sum is done in 64 bits and then brought into the range of an int, so that odd
    // clock values do not overflow.
    const std::int64_t elapsed = std::int64_t{GameSystem::getCurrentTime_s()} - playInfo->weekTime;
    const int left = saturate(static_cast<std::int64_t>(leftTime) - elapsed);
    // A panel that has yet to hear of the week asks at once.
    if (left < 0) {
        // An answer that this panel has heard, with 5 seconds left, runs out at the 6th second,
        // yet the next question waits for the 61st.
        if (playInfo->weekTime < madeAt_ || elapsed > kLeastWeekWait) {
            askForWeek();
        }
        return;
    }
    // Cleared here as well as in finishGetWeek, so that the next time the week runs out a question
    // can be asked, wherever the new time came from.
    weekAsked_ = false;
    // 3725 seconds give 01:02:05.
    countdown_->setText(RV_Util::stringWithFormat("%02d:%02d:%02d", left / 3600, left % 3600 / 60, left % 60));
}

// Once for each answer. The times alone cannot tell that within the second in which the last answer came. A request
// that has had no good answer, on this panel or an earlier one, is made again a while after it, or the countdown would
// stand at nought for the rest of the run.
void FacebookRank::askForWeek() {
    const int now = GameSystem::getCurrentTime_s();
    const bool isRetry = now - weekRequestTime >= kLeastWeekWait;
    // A weekTime older than weekRequestTime means that the last question has had no good answer.
    // If it was asked at second 100, another may follow from second 160 on, but not from a panel
    // that still awaits its own answer.
    if (weekAsked_ || (playInfo->weekTime < weekRequestTime && !isRetry)) {
        return;
    }
    weekAsked_ = true;
    weekRequestTime = now;
    kestrand->command("getweek", this, &FacebookRank::finishGetWeek);
}

void FacebookRank::finishGetWeek(const JsonBox::Object& reply) {
    // Cleared after a bad reply too, or this panel could not ask again. weekTime then stays as it
    // was, which makes askForWeek hold the retry back for its minute.
    weekAsked_ = false;
    if (isOk(reply)) {
        playInfo->takeWeek(reply);
        // Set together with the time left, because update subtracts the one from the other; a new
        // lefttime with an old weekTime would seem to have run out early.
        playInfo->weekTime = GameSystem::getCurrentTime_s();
        hub().setFacebookLeftTime(reply["lefttime"].getInt());
    }
}

void FacebookRank::FACEBOOKLOGIN() {
    RV::RVLog("FACEBOOK LOGIN");
    playSound("select.mp3");
    loginButton_->setVisible(false);
    FBConnector::get()->login(this, &FacebookRank::facebookLoginFinish);
}

void FacebookRank::POSTBOX() const {
    playSound("select.mp3");
    hub().showFacebookPost();
}

void FacebookRank::COUNTRYRANK() const {
    playSound("select.mp3");
    hub().showCountryRank();
}

void FacebookRank::facebookLoginFinish(const JsonBox::Value& answer) {
    countRequests();
    spinner_->setVisible(false);
    RV::RVLog("FACEBOOK LOGIN FINISH %", answer);

    const bool loggedIn = friendlist::succeeded(answer);
    loginButton_->setVisible(!loggedIn);
    if (loggedIn) {
        askForScores();
        writeLog("facebook", "로그인성공");
    } else {
        // A failed login asks for no scores, so the load is counted here; after a good one,
        // facebookGetScoresFinish counts it.
        hub().incLoadCount();
        showMessage(ML::key("fail_facebook"));
        writeLog("facebook", "로그인실패");
    }
}

// Asks the same questions as a good login does, without logging in again.
void FacebookRank::loadFriends() {
    spinner_->setVisible(true);
    countRequests();
    askForScores();
}

void FacebookRank::countRequests() {
    FBConnector::get()->getRequests(this, &FacebookRank::getRequestCount);
}

void FacebookRank::askForScores() {
    FBConnector::get()->getRequests(this, &FacebookRank::getRequestFakeFinish);
    FBConnector::get()->getScores(this, &FacebookRank::facebookGetScoresFinish);
}

void FacebookRank::facebookGetScoresFinish(const JsonBox::Value& answer) {
    hub().incLoadCount();
    spinner_->setVisible(false);
    // Replaced before the table is loaded, since loadTable calls friendCell for the first rows at
    // once.
    friends_ = answer.getArray();
    list_->loadTable(static_cast<int>(friends_.size()));
}

void FacebookRank::getRequestCount(const JsonBox::Value& answer) {
    const std::size_t count = answer.getArray().size();
    // The badge and its number are separate nodes, so at nought the one is hidden and the other
    // emptied.
    requestBadge_->setVisible(count > 0);
    requestCount_->setText(count > 0 ? std::to_string(count) : "");
}

VBTableViewCell* FacebookRank::friendCell(int row) {
    const JsonBox::Value& entry = friends_.at(row);
    const JsonBox::Value& user = entry["user"];
    const std::string& id = user["id"].getString();
    const int score = entry["score"].getInt();
    // A score below nought marks a friend without a result: the row shows "-" for the place and an
    // invitation in place of score and heart. A score of 0 counts as played.
    const bool hasPlayed = score >= 0;
    const bool isMe = id == FBConnector::get()->userId();
    // The order of the answer is taken as the ranking. Row 1 with a score gets the silver look,
    // while row 3 gets the plain one and the number 4.
    const PlaceLook& look = hasPlayed && row < std::ssize(kPodium) ? kPodium.at(row) : kPlainPlace;

    VBTableViewCell* cell = friendlist::makeRow(isMe ? "facebook_list2.png" : look.background);
    cell->addChild(friendlist::pictureOf(user), {50, 17});
    cell->addChild(fittedLabel(user["name"].getString(), 9, kBlack, kTextWidth, kNameHeight), {76, 25});
    cell->addChild(placeBadge(look, hasPlayed ? std::to_string(row + 1) : "-"), {17, 17});
    if (!isMe) {
        // Lies at the place of the button on every friend's row, so it is what remains when there
        // is no button or when removeButtonOf takes it away.
        cell->addChild(create<Sprite>("facebook_heartsendwait.png"), kButtonPlace);
    }

    if (hasPlayed) {
        cell->addChild(scoreLabel(look, score), {77, 10});
        if (!isMe && NSDefault::getIsSendable(id, kFriendInterval)) {
            friendlist::addButton(*cell, "facebook_heartsend.png", kHeartButtonTag, kButtonPlace,
                                  [this, id] { SENDHEART(id); });
        }
    } else {
        cell->addChild(fittedLabel(ML::key("invite"), 14, kBlack, 92), {85, 10});
        if (NSDefault::getIsInvitable(id, kFriendInterval)) {
            friendlist::addButton(*cell, "facebook_heartplus.png", kInviteButtonTag, kButtonPlace,
                                  [this, id] { INVITE(id); });
        }
    }
    return cell;
}

void FacebookRank::SENDHEART(const std::string& friendId) {
    // Hearts and invitations share this set, so a friend has at most one of them under way, and
    // further taps do nothing until its answer.
    if (!sendingTo_.insert(friendId).second) {
        return;
    }
    playSound("select.mp3");
    RV::RVLog("sendHeart start");
    // The id is copied, because the string passed in belongs to a button that may be gone before
    // the answer comes. It leaves the set whatever the outcome, so a failed request can be sent
    // again.
    const auto finish = [this, friendId](const JsonBox::Value& answer) {
        sendingTo_.erase(friendId);
        sendHeartFinish(answer);
    };
    FBConnector* facebook = FBConnector::get();
    facebook->sendRequest(friendId, filledIn(ML::key("bbyong"), {facebook->userName()}), "HEART", this, finish);
}

void FacebookRank::sendHeartFinish(const JsonBox::Value& answer) {
    RV::RVLog("sendheart finish");
    writeLog("facebook", "하트보냄");
    if (friendlist::succeeded(answer)) {
        // Both steps are needed: the record keeps the button off the row when it is next built,
        // and the removal takes it off the row that is there now.
        NSDefault::setIsSendable(answer["id"].getString());
        removeButtonOf(answer["id"].getString(), kHeartButtonTag);
    }
}

void FacebookRank::INVITE(const std::string& friendId) {
    if (!sendingTo_.insert(friendId).second) {
        return;
    }
    playSound("select.mp3");
    RV::RVLog("invite start");
    const auto finish = [this, friendId](const JsonBox::Value& answer) {
        sendingTo_.erase(friendId);
        invitationFinish(answer);
    };
    // With no invitation on record the time is 0, so the first goes through the dialog. After one
    // at second 100,000, plain requests are sent up to second 134,560 and the dialog is used again
    // from the next.
    const std::int64_t lastInvitation = saveData->getValue(savekey::kInviteTime, 0);
    if (GameSystem::getCurrentTime_s() - lastInvitation > kInviteDialogInterval) {
        FBConnector::get()->sendInvite(friendId, "Arvendal", ML::key("together"), settings::kInviteLink,
                                       settings::kInvitePictureLink, this, finish);
    } else {
        FBConnector::get()->sendRequest(friendId, ML::key("together"), "INVITE", this, finish);
    }
}

void FacebookRank::invitationFinish(const JsonBox::Value& answer) {
    RV::RVLog("invitation finish");
    writeLog("facebook", "초대");
    if (friendlist::succeeded(answer)) {
        // Written on success alone, so a failed or abandoned invitation does not start the period
        // of plain requests. It is one time for all friends, whereas the record below is kept by
        // friend.
        saveData->setKeyValue(savekey::kInviteTime, GameSystem::getCurrentTime_s());
        NSDefault::setIsInvitable(answer["id"].getString());
        removeButtonOf(answer["id"].getString(), kInviteButtonTag);
        giveHearts(1);
    }
}

void FacebookRank::removeButtonOf(const std::string& friendId, int tag) const {
    const auto idOf = [](const JsonBox::Value& entry) { return entry["user"]["id"].getString(); };
    // The friend is sought by id, as the list may have been loaded again since the tap; if the
    // friend is no longer in it, there is nothing to do.
    const auto found = std::ranges::find(friends_, friendId, idOf);
    if (found == friends_.end()) {
        return;
    }
    // A row out of view has no cell and needs no change: friendCell checks the record when it
    // builds the row again, and leaves the button out.
    if (const VBTableViewCell* cell = list_->cellOfRow(static_cast<int>(found - friends_.begin()))) {
        friendlist::removeButton(*cell, tag);
    }
}
