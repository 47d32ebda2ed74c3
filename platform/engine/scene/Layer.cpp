/*
 * Registers a layer for touches and the back key while it is on stage and the matching switch is
 * on. Node calls stageChanged on entry and exit, and both listen methods then work out from the
 * present state whether to add or remove the layer.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/DrawList.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setSize(Director::get().windowSize());
    // The layer turns and scales about its middle, while its position still refers to its corner.
    setAnchor({0.5F, 0.5F});
    setPositionedByAnchor(false);
}

void Layer::setTouchEnabled(bool enabled) {
    // Off stage the switch is only remembered; stageChanged acts on it at entry.
    if (std::exchange(touchEnabled_, enabled) != enabled && isOnStage()) {
        listenForTouches();
    }
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    listenForBackKey();
}

void Layer::stageChanged() {
    listenForTouches();
    listenForBackKey();
}

void Layer::listenForTouches() {
    if (touchEnabled_ && isOnStage()) {
        TouchDispatcher::get().add(*this, touchRule());
    } else {
        TouchDispatcher::get().remove(*this);
        // Also reached when the layer was not listening, as on entry with touches off, so an
        // override must cope with having claimed none.
        stoppedListening();
    }
}

void Layer::listenForBackKey() {
    if (backKeyEnabled_ && isOnStage()) {
        Keyboard::get().addBackKeyHandler(*this);
    } else {
        Keyboard::get().removeBackKeyHandler(*this);
    }
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Affine& toScreen) {
    list.addFill(toScreen, contentBox(), color());
}

}  // namespace engine
