/*
 * Asks the server for an advertisement and an update notice in one go, and handles each reply on
 * its own. An advertisement starts a picture download and sets a deadline, and a scheduled check
 * then either shows the popup or gives up. An update notice is removed, offered or demanded,
 * depending on the installed version. Each of the two paths must count its load step exactly once.
 */
#include "shell/hub/HubNotices.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/device/Device.h"
#include "engine/scene/Sprite.h"
#include "foundation/text/RVLog.h"
#include "foundation/widgets/RVModalAlert.h"
#include "results/promotion/HouseAd.h"
#include "services/java/ML.h"
#include "services/java/StorePages.h"
#include "services/server/Kestrand.h"
#include "services/server/Replies.h"
#include "shell/hub/UIMediator.h"

using namespace engine;

namespace {

// Null when the reply is a failure or lists nothing.
const JsonBox::Value* firstRequest(const JsonBox::Object& reply) {
    // The pointer that is returned leads into the reply, so it may not be kept beyond the
    // callback.
    RV::RVLog("%", JsonBox::Value(reply));
    const JsonBox::Array& list = reply["list"].getArray();
    return isOk(reply) && !list.empty() ? &list.front() : nullptr;
}

// The advertisement is kept at the size at which it is shown. The worker that decodes it may not look at the screen,
// so the room is measured here.
Image2::Fit shownSize() {
    return [room = HouseAd::room()](PixelSize picture) {
        // The scale is worked out in points, like the room, but applied to pixels.
        const float scale =
            HouseAd::scaleFor({picture.width / kPixelsPerPoint, picture.height / kPixelsPerPoint}, room);
        const auto side = [scale](int pixels) {
            // A very thin picture keeps at least one pixel: a side of 1 at a scale of 0.25 would
            // otherwise round to 0.
            return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
        };
        return PixelSize{side(picture.width), side(picture.height)};
    };
}

}  // namespace

HubNotices::HubNotices(UIMediator& hub) : hub_(hub), downloader_(shownSize()) {}

HubNotices::~HubNotices() {
    // A reply that came after this point would call a method of a destroyed object.
    kestrand->removeCommand(this);
}

void HubNotices::request() {
    schedule("imageDown", [this](float) { imageDown(); });
    // Only the update is asked for with autoremove off: finishGetUpdate removes it once the
    // installed version has caught up.
    kestrand->command({CommandParam("getrequests", {{"category", "housead"}, {"limit", 1}, {"autoremove", true}}, this,
                                    &HubNotices::finishGetHouseAd),
                       CommandParam("getrequests", {{"category", "update"}, {"autoremove", false}}, this,
                                    &HubNotices::finishGetUpdate)});
}

void HubNotices::finishGetHouseAd(const JsonBox::Object& reply) {
    const JsonBox::Value* request = firstRequest(reply);
    if (!request) {
        hub_.incLoadCount();
        return;
    }
    const JsonBox::Value& ad = (*request)["userdata"];
    RV::RVLog("%", ad["image"].getString());
    storeId_ = ad["storeid"].getString();
    adId_ = ad["aid"].getString();
    // With no download under way imageDown would have nothing to wait for, so the step is counted
    // here and no deadline is set.
    if (!downloader_.fetch({ad["image"].getString()})) {
        hub_.incLoadCount();
        return;
    }
    // The steady clock does not jump when the device's time is changed.
    adDeadlineMicroseconds_ =
        device().clock->steadyMicroseconds() + std::chrono::microseconds(PictureDownloader::kTimeout).count();
}

void HubNotices::imageDown() {
    for (const PictureDownloader::Picture& picture : downloader_.takeArrived()) {
        // Read before stopAwaitingAd, which clears the deadline. Arrivals are handled ahead of the
        // time check below, so a picture found in the same pass as the deadline is still shown.
        // One without a texture ends the wait but shows nothing.
        const bool inTime = adDeadlineMicroseconds_.has_value();
        stopAwaitingAd();
        if (inTime && picture.texture) {
            HouseAd* popup = HouseAd::node();
            popup->setAd(create<Sprite>(picture.texture), create<Sprite>(picture.texture), storeId_, adId_);
            // The popup goes to the hub, not to this node.
            parent()->addChild(popup, kFrontmost);
        }
    }
    if (adDeadlineMicroseconds_ && device().clock->steadyMicroseconds() >= *adDeadlineMicroseconds_) {
        stopAwaitingAd();
    }
}

// The load step is counted once, whether the picture came or its time ran out.
void HubNotices::stopAwaitingAd() {
    // Emptying the deadline and testing its old value in one step makes a second call do nothing.
    if (std::exchange(adDeadlineMicroseconds_, std::nullopt)) {
        hub_.incLoadCount();
    }
}

void HubNotices::finishGetUpdate(const JsonBox::Object& reply) {
    hub_.incLoadCount();
    const JsonBox::Value* request = firstRequest(reply);
    if (!request) {
        return;
    }
    const JsonBox::Value& notice = (*request)["userdata"];
    const int installed = kestrand->getAppVersion();
    // With version 12 and need 10, an installed 12 removes the notice, 11 or 10 may decline it,
    // and 9 gets the alert without a NO.
    if (installed >= notice["version"].getInt()) {
        kestrand->command("removerequest", {{"rid", (*request)["rid"].getInt()}});
    } else if (installed < notice["need"].getInt()) {
        demandUpdate();
    } else {
        RVModalAlert("", ML::key("update"), {{"NO"}, {"OK", this, &HubNotices::UPDATE_OK}});
    }
}

void HubNotices::demandUpdate() {
    RVModalAlert("", ML::key("mustupdate"), {{"OK", this, &HubNotices::UPDATE_OK}});
}

// There is no way back to the old version: the alert returns every time.
void HubNotices::UPDATE_OK() {
    // The optional notice leads here too, so whoever accepts it is then held to the update.
    demandUpdate();
    write_review();
}
