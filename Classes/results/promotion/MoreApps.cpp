/*
 * Asks the server for other apps, lists them in rows and fetches their icons while the rows can
 * already be touched. Touching a row reports the visit, and an accepted report leads through an
 * alert to the store page. Collecting the gold is a separate path, from the reward button through
 * a list of waiting rewards to the purse. The row number ties an app's store link, its texts and
 * its icon together.
 */
#include "results/promotion/MoreApps.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "foundation/save/NSDefault.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/RVLog.h"
#include "foundation/text/RV_Util.h"
#include "foundation/widgets/FittedLabel.h"
#include "foundation/widgets/RVModalAlert.h"
#include "foundation/widgets/SystemLabel.h"
#include "services/java/ML.h"
#include "services/java/StorePages.h"
#include "services/server/Kestrand.h"
#include "services/server/Replies.h"
#include "shell/common/EmptyNote.h"
#include "shell/common/Layout.h"
#include "shell/common/PanelButtons.h"
#include "shell/hub/UIMediator.h"
#include "shell/state/Purse.h"

using namespace engine;

namespace {

constexpr int kAppsAsked = 3;
// Bounds the rows whatever the length of the reply: a fifth would have its middle at 210 - 56 * 4
// = -14.
constexpr std::size_t kMostRows = 4;
constexpr int kRewardsPerClaim = 10;

constexpr float kIconSide = 38;
constexpr int kIconPixels = static_cast<int>(kPixelsPerPoint * kIconSide);
constexpr float kTextWidth = 142;
constexpr float kRewardWidth = 40;
constexpr Color kTextColor{32, 63, 76};

// An icon shows through a window in its row's button.
constexpr int kIconZ = 3;
constexpr int kMenuZ = 4;
constexpr int kTextZ = 5;

constexpr std::string_view kIconTimer = "icons";

// A place whose height is measured from the middle of the row.
Vec2 inRow(std::size_t row, Vec2 place) {
    // Row 1 has its middle at 210 - 56 = 154, so a place with the height -13 lands at 141 there.
    return place + Vec2{0, 210 - 56 * static_cast<float>(row)};
}

// The suffix asks the picture's host for a square of so many pixels.
std::string iconAddress(const JsonBox::Value& entry) {
    return entry["iconimg"].getString() + RV_Util::stringWithFormat("=s%d-c", kIconPixels);
}

// A reward that is no amount pays nothing.
int rewardOf(const JsonBox::Value& userdata) {
    return std::max(toInt(userdata["reward"].getString()), 0);
}

// Rewards of 30, -5 and 20 make 50, since each is held at zero or more before it is added.
int totalReward(const JsonBox::Array& rewards) {
    int total = 0;
    for (const JsonBox::Value& reward : rewards) {
        total = saturatingAdd(total, rewardOf(reward["userdata"]));
    }
    return total;
}

}  // namespace

MoreApps::MoreApps() : icons_(PictureDownloader::within({kIconPixels, kIconPixels})) {}

MoreApps::~MoreApps() {
    // A reply that is still due must not reach a panel that is gone.
    kestrand->removeCommand(this);
}

void MoreApps::init() {
    back_ = addChild(create<Sprite>("moreapps_back.png"));
    menu_ = back_->addChild(create<Menu>(), kMenuZ);
    addCloseButton(*menu_, [this] { CLOSE(); });
    spinner_ = playLooping(*back_, kSpinner, {132, 144}, kFrontmost);

    rewardButton_ = menu_->addChild(create<ImageMenuItem>("moreapps_rewards.png", [this] { REWARD(); }), {134, 36}, 2);
    rewardButton_->addChild(systemLabel(ML::key("rewardafterexe"), 11, kBlack), {107, 15});
    rewardButton_->setVisible(false);

    kestrand->command("getcpilist", {{"limit", kAppsAsked}}, this, &MoreApps::finishGetCPIList);
}

void MoreApps::finishGetCPIList(const JsonBox::Object& reply) {
    RV::RVLog("%", JsonBox::Value(reply));
    const JsonBox::Array& list = reply["list"].getArray();
    const bool hasReward = reply["reward"].getBoolean();
    // An empty list with a reward waiting goes on, so that the reward button can still be shown.
    if (!isOk(reply) || (list.empty() && !hasReward)) {
        fallBack();
        return;
    }
    rewardButton_->setVisible(hasReward);

    std::vector<std::string> addresses;
    // addRow appends to apps_ in the order of the addresses, so one index means the same app in
    // apps_, in the row's handler and among the icons that arrive.
    for (std::size_t row = 0; row < std::min(list.size(), kMostRows); ++row) {
        addRow(row, list[row]);
        addresses.push_back(iconAddress(list[row]));
    }
    icons_.fetch(addresses);
    schedule(kIconTimer, [this](float /*dt*/) { imageDown(); });
}

void MoreApps::addRow(std::size_t row, const JsonBox::Value& entry) {
    apps_.push_back({.store = entry["store"].getString(), .id = entry["id"].getString()});
    // The handler keeps the row number and not the entry, which belongs to the reply and may be
    // gone when the row is touched.
    menu_->addChild(create<ImageMenuItem>("moreapps_list.png", [this, row] { otherApp(row); }), inRow(row, {135, 0}),
                    2);

    back_->addChild(fittedLabel(entry["title"].getString(), 20, kTextColor, kTextWidth), inRow(row, {62, 9}), kTextZ);
    back_->addChild(fittedLabel(entry["descript"].getString(), 12, kTextColor, kTextWidth), inRow(row, {62, -13}),
                    kTextZ);
    auto* reward = create<BitmapLabel>("+" + entry["reward"].getString(), "moreapps.fnt");
    shrinkToWidth(*reward, kRewardWidth);
    back_->addChild(reward, inRow(row, {228, -6}), kTextZ);
}

void MoreApps::fallBack() {
    moreapps();
    // Removed here because the icon timer, which otherwise ends the spinner, is not started on
    // this path.
    spinner_->removeFromParent();
    addEmptyNote(*back_, "No games to show right now.")->setVisible(true);
}

void MoreApps::imageDown() {
    for (const auto& [row, texture] : icons_.takeArrived()) {
        // A picture that could not be had comes as a null texture, and its row stays without an
        // icon.
        if (texture) {
            // Not every host heeds the size that was asked for.
            auto* icon = back_->addChild(create<Sprite>(texture), inRow(row, {35, 2}), kIconZ);
            // Scaling by the longer side keeps the shape and fits the whole picture into the
            // square: 128 by 64 is scaled by 38 / 128 and comes out as 38 by 19.
            icon->setScale(kIconSide / std::max(icon->size().width, icon->size().height));
        }
    }
    if (icons_.isIdle()) {
        spinner_->removeFromParent();
        // Stopping the timer also keeps the spinner from being removed a second time.
        unschedule(kIconTimer);
    }
}

void MoreApps::otherApp(std::size_t row) {
    playSound("select.mp3");
    const App& app = apps_.at(row);
    RV::RVLog("% %", row, app.store);
    // The store link travels as the callback and is read back from the reply, so the page that
    // opens is the one the server names.
    kestrand->command("addcpievent", {{"aid", app.id}, {"callback", app.store}}, this, &MoreApps::finishAddCpiEvent);
}

void MoreApps::finishAddCpiEvent(const JsonBox::Object& reply) {
    RV::RVLog("%", JsonBox::Value(reply));
    if (!isOk(reply)) {
        showMessage(ML::key("netfail"));
        return;
    }
    RVModalAlert("", ML::key("rewardafterexe"), {{"YES", this, &MoreApps::STORE_OK}});
    pendingStoreLink_ = reply["callback"].getString();
}

void MoreApps::STORE_OK() {
    // Shown even if the list came without a reward, since this visit may earn one. If nothing is
    // there yet, REWARD ends in a message.
    rewardButton_->setVisible(true);
    ::otherApp(pendingStoreLink_);
}

void MoreApps::REWARD() {
    kestrand->command("getrequests", {{"limit", kRewardsPerClaim}, {"category", "cpievent"}, {"autoremove", true}},
                      this, &MoreApps::finishRequest);
}

void MoreApps::finishRequest(const JsonBox::Object& reply) {
    RV::RVLog("%", JsonBox::Value(reply));
    const JsonBox::Array& rewards = reply["list"].getArray();
    // An accepted reply without rewards and a failed one get different messages, but both leave
    // the button in place for another try.
    if (!isOk(reply) || rewards.empty()) {
        showMessage(ML::key(isOk(reply) ? "noreward" : "netfail"));
        return;
    }
    const int golds = totalReward(rewards);
    showMessage(RV_Util::stringWithFormat("get %d golds.", golds));
    purse::addGold(golds);
    // The hub is given the whole amount, read back after the payment, and not just the gold that
    // was added.
    hub().setGold(NSDefault::getGold());
    rewardButton_->setVisible(false);
}

void MoreApps::CLOSE() const {
    playSound("select.mp3");
    hub().showRankWithMenu();
}
