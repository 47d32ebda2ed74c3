/*
 * Runs a stored callback, if there is one, and then takes the parent node out of the scene.
 */
#include "foundation/widgets/RVCallBack.h"

using namespace engine;

RVCallBack* RVCallBack::callBackWithOption(Node& layer, Object* target, std::function<void()> selector) {
    return layer.addChild(create<RVCallBack>(target, std::move(selector)));
}

RVCallBack::RVCallBack(Object* target, std::function<void()> selector)
    : selectorTarget_(target), selector_(std::move(selector)) {}

void RVCallBack::Execute() {
    if (selector_) {
        selector_();
    }
    // Asked after the callback, which may have detached this node.
    if (parent()) {
        parent()->removeFromParent();
    }
}
