/*
 * Tells a tap from a drag: once a touch has been 10 points or more from where it began, its end is
 * passed on as a cancellation, even if the finger came back.
 */
#include "foundation/widgets/RVMenu.h"

using namespace engine;

namespace {

constexpr float kScrollDistance = 10;

}  // namespace

bool RVMenu::touchBegan(const Touch& touch) {
    if (!Menu::touchBegan(touch)) {
        return false;
    }
    beginPoint_ = touch.location;
    moved_ = false;
    return true;
}

void RVMenu::touchMoved(const Touch& touch) {
    Menu::touchMoved(touch);
    if ((touch.location - beginPoint_).length() >= kScrollDistance) {
        moved_ = true;
    }
}

void RVMenu::touchEnded(const Touch& touch) {
    if (moved_) {
        Menu::touchCancelled(touch);
    } else {
        Menu::touchEnded(touch);
    }
}
