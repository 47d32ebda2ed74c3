/*
 * Runs the gift code dialog: OK sends the typed code to the server, and CONFIRM_CODE shows a
 * refusal or pays out the gold. A blocker lies over the dialog from the request to its reply. The
 * input field is created in init, which must therefore run before the dialog is placed or touched.
 */
#include "results/shops/GiftCode.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "foundation/save/NSDefault.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "foundation/widgets/DisableTouch.h"
#include "foundation/widgets/RVModalAlert.h"
#include "foundation/widgets/SystemLabel.h"
#include "services/java/ML.h"
#include "services/server/Kestrand.h"
#include "services/server/Replies.h"
#include "shell/common/InputField.h"
#include "shell/hub/UIMediator.h"
#include "shell/state/Purse.h"

using namespace engine;

namespace {

constexpr Size kTextBox{200, 0};
constexpr int kAccepted = 100;

struct Refusal {
    int resultCode;
    const char* messageKey;
    bool keepsCode;  // So that a slip of the finger can be corrected.
};

constexpr std::array<Refusal, 3> kRefusals{
    {{870, "giftperhour", false}, {880, "invalidgiftcode", true}, {890, "alreadyusegift", false}}};

}  // namespace

GiftCode::~GiftCode() {
    // Withdraws the callback, so that a reply which comes after the dialog has gone does not call
    // into it.
    kestrand->removeCommand(this);
}

void GiftCode::init() {
    setTouchEnabled(true);
    auto* back = addChild(create<Sprite>("giftcode_back.png"));
    field_ = addInputField(*back, {33, 231}, kTextBox);
    back->addChild(systemLabel(ML::key("publishcode"), 14, kBlack, kTextBox), {132, 93}, 2);

    auto* menu = back->addChild(create<Menu>());
    menu->addChild(create<ImageMenuItem>("giftcode_cancel.png", [this] { CANCEL(); }), {76, 188}, 2);
    menu->addChild(create<ImageMenuItem>("giftcode_ok.png", [this] { OK(); }), {188, 188}, 2);
}

void GiftCode::setPosition(Vec2 position) {
    ColorLayer::setPosition(position);
    // Uses the field without a null check, so a position can be set only after init.
    field_->close();
}

bool GiftCode::touchBegan(const Touch& touch) {
    openOrClose(*field_, touch);
    return true;
}

void GiftCode::CANCEL() {
    playSound("select.mp3");
    field_->close();
    hub().showRankWithMenu();
}

void GiftCode::OK() {
    playSound("select.mp3");
    field_->close();
    blocker_ = addChild(DisableTouch::node());
    kestrand->command("usegiftcode", {{"callback", std::to_string(++requestsSent_)}, {"giftcode", field_->text()}},
                      this, &GiftCode::CONFIRM_CODE);
}

void GiftCode::CONFIRM_CODE(const JsonBox::Object& reply) {
    // This comes before the checks, so a failed request frees the dialog too. The exchange leaves
    // no pointer to the removed node.
    std::exchange(blocker_, nullptr)->removeFromParent();
    RV::RVLog("%", reply["state"].getString());
    if (!isOk(reply)) {
        showMessage("Network error, try again");
        // The typed code stays in the field, ready to be sent again.
        return;
    }

    const int result = reply["resultcode"].getInt();
    const auto* refusal = std::ranges::find(kRefusals, result, &Refusal::resultCode);
    if (refusal != kRefusals.end()) {
        showMessage(ML::key(refusal->messageKey));
        if (!refusal->keepsCode) {
            // Codes 870 and 890 empty the field, while 880 leaves the text for the player to edit.
            field_->setText("");
        }
    } else if (result == kAccepted && reply["category"].getString() == "gold") {
        // A negative value counts as 0, so a reply cannot take gold away.
        purse::addGold(std::max(reply["value"].getInt(), 0));
        hub().setGold(NSDefault::getGold());
        field_->setText("");
    }
}
