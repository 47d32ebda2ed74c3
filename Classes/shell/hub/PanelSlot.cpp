#include "shell/hub/PanelSlot.h"

#include "engine/actions/Actions.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/widgets/DisableTouch.h"
#include "shell/hub/HubLayout.h"

using namespace engine;

namespace {

constexpr Vec2 kEntrance{143, -144};
constexpr Vec2 kExit = hublayout::kPanel + Vec2{0, 287};
// Far enough for whatever hangs out below a panel.
constexpr Vec2 kParked = kExit + Vec2{0, 100};
constexpr float kParkSeconds = 0.1F;

constexpr int kSlideTag = 143;

// A slide replaces the one under way and has a fixed goal, so that no panel is ever left halfway.
void slide(Node& panel, ActionPtr movement) {
    panel.stopActions(kSlideTag);
    panel.run(std::move(movement), kSlideTag);
}

}  // namespace

void PanelSlot::sendAway() {
    if (!currentPanel_) {
        return;
    }
    slide(*currentPanel_, act::sequence(act::moveTo(kSlideSeconds, kExit), act::moveTo(kParkSeconds, kParked)));
    hub_.addChild(DisableTouch::node())
        ->run(act::sequence(act::delay(kSlideSeconds + kParkSeconds), act::removeSelf()));
}

void PanelSlot::bringIn(Node& panel) {
    playSound("slot.mp3");
    panel.setPosition(kEntrance);
    slide(panel, act::moveTo(kSlideSeconds, hublayout::kPanel));
    currentPanel_ = &panel;
}
