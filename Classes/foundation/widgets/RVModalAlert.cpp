/*
 * Builds an alert as a cover on the top scene, a panel on that cover, and title, message and a row
 * of buttons on the panel. The cover is made first, because each button's callback object is given
 * it, and it is also what the caller gets back. The constants that place the message and the
 * buttons also decide in fitsInAnAlert how much text has room, so layout and check must change
 * together.
 */
#include "foundation/widgets/RVModalAlert.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "foundation/text/RVLog.h"
#include "foundation/widgets/PriorityMenu.h"
#include "foundation/widgets/RVCallBack.h"
#include "foundation/widgets/RVCoverLayer.h"
#include "foundation/widgets/SystemLabel.h"

using namespace engine;

namespace {

constexpr Vec2 kCoverPlace{240, 160};
constexpr float kFontSize = 20;
constexpr float kTitleMargin = 30;
constexpr float kMessageTop = 155;
constexpr Size kMessageBox{300, 0};
constexpr float kButtonRowY = 30;

// The label is held by the middle of its top edge, so a text of more lines grows downwards and its
// first line stays at `top`.
void hang(Node& panel, Node* label, float top) {
    label->setAnchor({0.5F, 1});
    panel.addChild(label, {panel.size().width / 2, top});
}

TextLabel* messageLabel(std::string_view message) {
    return systemLabel(message, kFontSize, kWhite, kMessageBox);
}

Sprite* buttonFace(std::string_view text) {
    auto* face = create<Sprite>("dialogbutton.png");
    face->addChild(systemLabel(text, kFontSize), face->size().centre(), kFrontmost);
    return face;
}

Menu* buttonRow(RVCoverLayer& cover, const std::vector<AlertButton>& buttons) {
    // One lower than the cover's number, which puts the buttons ahead of the cover they lie on.
    const int priority = RVCoverLayer::touchPriority() - 1;
    RV::RVLog("button P = %", priority);
    auto* menu = PriorityMenu::menuWithItems(priority);
    menu->setAnchor({0.5F, 0});
    for (const AlertButton& button : buttons) {
        auto* callBack = RVCallBack::callBackWithOption(cover, button.target, button.callback);
        menu->addChild(create<SpriteMenuItem>(buttonFace(button.text), buttonFace(button.text), nullptr,
                                              [callBack] { callBack->Execute(); }),
                       1);
    }
    menu->alignHorizontally();
    return menu;
}

}  // namespace

Node* RVModalAlert(std::string_view title, std::string_view message, const std::vector<AlertButton>& buttons) {
    // A screen that asks the server as it is built can be answered before it is on stage. Its alert must not go with
    // the scene that is leaving.
    Scene* scene = Director::get().topScene();
    if (!scene) {
        RV::RVLog("no scene to show this alert on: %", message);
        return nullptr;
    }
    auto* cover = scene->addChild(RVCoverLayer::node(), kCoverPlace, kFrontmost);
    auto* panel = cover->addChild(create<Sprite>("alert.png"), Director::get().windowSize().centre(), kFrontmost);
    hang(*panel, systemLabel(title, kFontSize), panel->size().height - kTitleMargin);
    hang(*panel, messageLabel(message), kMessageTop);
    panel->addChild(buttonRow(*cover, buttons), {panel->size().width / 2, kButtonRowY}, kFrontmost);
    return cover;
}

bool fitsInAnAlert(std::string_view message) {
    // The buttons stand on their row by their middle.
    const float room = kMessageTop - kButtonRowY - create<Sprite>("dialogbutton.png")->size().height / 2;
    // With a button picture 40 high, the room is 155 - 30 - 20 = 105 points.
    if (messageLabel(message)->size().height > room) {
        return false;
    }
    // Each word is measured alone, on a label with no box, so that it cannot wrap. After the last
    // space find() gives npos, which min() turns into the end of the text: "ab cd" is cut at 0-2
    // and 3-5, then start is 6 and the loop ends.
    for (std::size_t start = 0; start < message.size();) {
        const std::size_t end = std::min(message.find(' ', start), message.size());
        if (systemLabel(message.substr(start, end - start), kFontSize)->size().width > kMessageBox.width) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

void showMessage(std::string_view message, std::string buttonText) {
    RVModalAlert("", message, {AlertButton(std::move(buttonText))});
}
