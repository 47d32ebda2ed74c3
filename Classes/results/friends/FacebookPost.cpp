/*
 * Lists the requests that friends have sent and turns an accepted one into a heart. loadRequest
 * fetches them, the answer replaces requests_, and showRequests rebuilds the table from it; init
 * must have run before, as it makes the nodes that these use. Accepting first removes the request
 * through the connector, and only a successful answer takes the row away and gives the heart.
 * Answers come back to this panel later, so the destructor withdraws it as a target.
 */
#include "results/friends/FacebookPost.h"

#include <algorithm>

#include "engine/ui/Menu.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "foundation/widgets/FittedLabel.h"
#include "results/friends/FriendList.h"
#include "services/facebook/FBConnector.h"
#include "shell/common/EmptyNote.h"
#include "shell/hub/UIMediator.h"

using namespace engine;

namespace {

constexpr int kAcceptButtonTag = 16690163;
// Between the picture and the button.
constexpr float kTextWidth = 114;
// Of the room that a name has, from the row's foot to the line above it.
constexpr float kNameHeight = 18;

}  // namespace

FacebookPost::~FacebookPost() {
    FBDelegator::getInstance()->removeTarget(this);
}

void FacebookPost::init() {
    auto* back = addChild(create<Sprite>("main_postbox_back.png"));
    spinner_ = friendlist::addSpinner(*back);
    list_ = friendlist::addList(*back, [this](int row) { return mailCell(row); });
    emptyNote_ = addEmptyNote(*back, "No hearts are waiting for you.");
    auto* button = create<ImageMenuItem>("main_font_back.png", "main_font_back_down.png", "", [this] { BACK(); });
    back->addChild(create<Menu>())->addChild(button, {132, 26}, 2);
}

void FacebookPost::loadRequest() {
    spinner_->setVisible(true);
    emptyNote_->setVisible(false);
    FBConnector::get()->getRequests(this, &FacebookPost::getRequestFinish);
}

void FacebookPost::BACK() const {
    playSound("select.mp3");
    hub().showBackToFacebook();
}

void FacebookPost::getRequestFinish(const JsonBox::Value& answer) {
    RV::RVLog("getRequestFinish");
    spinner_->setVisible(false);
    requests_ = answer.getArray();
    showRequests();
}

void FacebookPost::showRequests() {
    list_->loadTable(static_cast<int>(requests_.size()));
    emptyNote_->setVisible(requests_.empty());
}

VBTableViewCell* FacebookPost::mailCell(int row) {
    // Rows are indexes into requests_, and the table asks for more of them as it scrolls. After a
    // change to requests_ the table must therefore be loaded anew, as showRequests does.
    const JsonBox::Value& request = requests_.at(row);
    const JsonBox::Value& sender = request["from"];

    VBTableViewCell* cell = friendlist::makeRow("facebook_list3.png");
    cell->addChild(friendlist::pictureOf(sender), {34, 17}, 1);
    cell->addChild(fittedLabel(sender["name"].getString(), 13, kBlack, kTextWidth, kNameHeight), {60, 12}, 1);
    cell->addChild(fittedLabel("from", 7, kBlack, kTextWidth), {60, 25}, 1);
    // The button keeps its own copy of the id, since requests_ can be replaced or shortened after
    // the cell is made.
    friendlist::addButton(*cell, "facebook_heartplus.png", kAcceptButtonTag, {204, 16},
                          [this, id = request["id"].getString()] { GETHEART(id); });
    return cell;
}

void FacebookPost::GETHEART(const std::string& requestId) {
    if (!accepting_.insert(requestId).second) {
        return;
    }
    RV::RVLog("%", requestId);
    FBConnector::get()->removeRequests(requestId, this, [this, requestId](const JsonBox::Value& answer) {
        // Released before the outcome is known, so that a removal that failed can be tried again.
        accepting_.erase(requestId);
        removeRequestFinish(answer);
    });
}

void FacebookPost::removeRequestFinish(const JsonBox::Value& answer) {
    if (!friendlist::succeeded(answer)) {
        return;
    }
    const auto idOf = [](const JsonBox::Value& request) { return request["id"].getString(); };
    // Looked up by id, because the rows may have shifted, or the list been fetched again, while
    // the answer was on its way.
    if (const auto found = std::ranges::find(requests_, idOf(answer), idOf); found != requests_.end()) {
        requests_.erase(found);
    }
    showRequests();
    giveHearts(1);
}
