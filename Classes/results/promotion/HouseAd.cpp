#include "results/promotion/HouseAd.h"

#include "engine/scene/Director.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/widgets/PriorityMenu.h"
#include "services/java/StorePages.h"
#include "services/server/Kestrand.h"
#include "shell/common/Layout.h"

using namespace engine;

HouseAd::HouseAd() : menu_(addChild(PriorityMenu::menuWithItems(kMenuPriority))) {
    setPositionedByAnchor(true);
    setPosition(kScreenCentre);
}

HouseAd::~HouseAd() {
    kestrand->removeCommand(this);
}

void HouseAd::setAd(Node* normal, Node* pressed, const std::string& storeLink, const std::string& adId) {
    storeLink_ = storeLink;
    adId_ = adId;

    const Vec2 centre = Director::get().windowSize().centre();
    menu_->addChild(create<SpriteMenuItem>(normal, pressed, nullptr, [this] { APP(); }), centre, 2);
    // In a menu of its own, so that the close button wins where it lies on the picture.
    auto* closeMenu = addChild(PriorityMenu::menuWithItems(kMenuPriority - 1));
    closeMenu->addChild(create<ImageMenuItem>("cancel_down.png", [this] { CLOSE(); }),
                        centre + normal->size().centre());
}

void HouseAd::APP() {
    playSound("select.mp3");
    if (adId_.empty()) {
        openStore();
    } else {
        kestrand->command("addcpievent", {{"aid", adId_}, {"callback", storeLink_}}, this, &HouseAd::finishAddCpiEvent);
    }
}

// The player asked for the store, and gets there whether or not the visit was recorded.
void HouseAd::finishAddCpiEvent(const JsonBox::Object& /*reply*/) {
    openStore();
}

void HouseAd::openStore() {
    otherApp(storeLink_);
    CLOSE();
}

void HouseAd::CLOSE() {
    removeFromParent();
}
