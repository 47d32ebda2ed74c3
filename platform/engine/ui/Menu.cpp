/*
 * Follows one finger over the items and activates the one under it on release. touchBegan() claims
 * the finger only if it lands on an item, moves shift the selection, and every way of ending goes
 * through letGo(), which clears item and finger together.
 */
#include "engine/ui/Menu.h"

namespace engine {

Menu::Menu() {
    setTouchEnabled(true);
}

void Menu::alignHorizontally(float gap) {
    // Starting at minus one gap cancels the surplus gap of the loop. Widths 40 and 60 with a gap
    // of 5 make 105, so the centres fall at -32.5 and 22.5.
    float width = -gap;
    for (const Ref<Node>& item : children()) {
        width += item->boundingBox().width + gap;
    }
    float left = -width / 2;
    for (const Ref<Node>& item : children()) {
        const float itemWidth = item->boundingBox().width;
        item->setPosition({left + itemWidth / 2, 0});
        left += itemWidth + gap;
    }
}

bool Menu::touchBegan(const Touch& touch) {
    // With no finger held, value_or() yields this touch's own id and the test passes; only a
    // second finger is refused.
    if (finger_.value_or(touch.id) != touch.id) {
        return false;
    }
    letGo();
    selectItem(itemAt(touch.location));
    if (selected_) {
        finger_ = touch.id;
    }
    return finger_.has_value();
}

void Menu::touchMoved(const Touch& touch) {
    // Sliding off an item unselects it but keeps the finger, so sliding back selects it again.
    selectItem(itemAt(touch.location));
}

void Menu::touchEnded(const Touch& /*touch*/) {
    // This reference outlives letGo(), which clears selected_. The menu is thus free before the
    // handler runs, and the item may have been removed or hidden since it was selected.
    const Ref<MenuItem> item = selected_;
    letGo();
    if (item && item->isOnStage() && item->isShown()) {
        item->activate();
    }
}

void Menu::touchCancelled(const Touch& /*touch*/) {
    letGo();
}

void Menu::stoppedListening() {
    letGo();
}

MenuItem* Menu::itemAt(Vec2 location) const {
    // Where items overlap, the first in child order wins.
    for (const Ref<Node>& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isEnabled() && item->isShown() && item->isHitAt(location) && !item->isClippedAt(location)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::selectItem(MenuItem* item) {
    if (selected_ == item) {
        return;
    }
    if (selected_) {
        selected_->unselect();
    }
    selected_ = item;
    if (selected_) {
        selected_->select();
    }
}

void Menu::letGo() {
    selectItem(nullptr);
    finger_.reset();
}

}  // namespace engine
