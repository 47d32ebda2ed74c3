#include "results/promotion/HouseAd.h"

#include <algorithm>

#include "engine/resources/TextureCache.h"
#include "engine/scene/Director.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/widgets/PriorityMenu.h"
#include "services/java/StorePages.h"
#include "services/server/Kestrand.h"
#include "shell/common/Layout.h"

using namespace engine;

namespace {

constexpr const char* kCloseButton = "cancel_down.png";

}  // namespace

HouseAd::HouseAd() : menu_(addChild(PriorityMenu::menuWithItems(kMenuPriority))) {
    setPositionedByAnchor(true);
    setPosition(kScreenCentre);
}

HouseAd::~HouseAd() {
    kestrand->removeCommand(this);
}

// The close button stands on the picture's corner by its middle. A picture that comes within half a button of the
// screen's edges would take part of it off the screen, and leave the player no sure way past the advertisement but
// through it, so it is shrunk to leave room for the whole button.
Size HouseAd::room() {
    const Size screen = Director::get().windowSize();
    const Size button = TextureCache::get().load(kCloseButton)->size();
    return {screen.width - button.width, screen.height - button.height};
}

float HouseAd::scaleFor(Size picture, Size room) {
    if (picture.width <= room.width && picture.height <= room.height) {
        return 1;
    }
    return std::min(room.width / picture.width, room.height / picture.height);
}

void HouseAd::setAd(Node* normal, Node* pressed, const std::string& storeLink, const std::string& adId) {
    storeLink_ = storeLink;
    adId_ = adId;

    const Vec2 centre = Director::get().windowSize().centre();
    const float scale = scaleFor(normal->size());
    menu_->addChild(create<SpriteMenuItem>(normal, pressed, nullptr, [this] { APP(); }), centre, 2)->setScale(scale);
    // In a menu of its own, so that the close button wins where it lies on the picture.
    auto* closeMenu = addChild(PriorityMenu::menuWithItems(kMenuPriority - 1));
    closeMenu->addChild(create<ImageMenuItem>(kCloseButton, [this] { CLOSE(); }),
                        centre + normal->size().centre() * scale);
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
