/*
 * Small helpers for atlas sprites, the device's language and the visibility of node trees.
 */
#include "foundation/widgets/NodeUtil.h"

#include "engine/device/Device.h"
#include "engine/resources/FrameCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace RV {

Sprite* spriteWithSpriteFrameName(const std::string& name) {
    const std::optional<SpriteFrame> frame = FrameCache::get().find(name);
    return frame ? create<Sprite>(*frame, name) : nullptr;
}

std::string getLocalCode() {
    return device().language;
}

// Overwrites each node's own setting, so showing a tree also shows children that had been hidden
// singly.
void setAllVisible(Node* node, bool visible) {
    if (!node) {
        return;
    }
    node->setVisible(visible);
    for (const Ref<Node>& child : node->children()) {
        setAllVisible(child.get(), visible);
    }
}

}  // namespace RV
