#include "foundation/widgets/RVImageSelector.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "foundation/widgets/NodeUtil.h"
#include "foundation/widgets/RVMenu.h"
#include "foundation/widgets/SystemLabel.h"

using namespace engine;

namespace {

constexpr Size kPage{480, 320};
constexpr float kCellSide = 24;
constexpr float kGap = 10;
constexpr float kPitch = kCellSide + kGap;
constexpr float kCaptionSize = 12;

}  // namespace

RVImageSelector::RVImageSelector() : menu_(addChild(create<RVMenu>(), kFrontmost)) {
    setTouchEnabled(true);
}

void RVImageSelector::loadImageList(Selector selector) {
    selector_ = std::move(selector);
    Vec2 cursor{kGap, kPage.height};
    for (const std::string& name : items) {
        Node* item = makeItem(name);
        if (!item) {
            continue;
        }
        if (cursor.x + item->size().width > kPage.width) {
            cursor = {kGap, cursor.y - kPitch};
            ++rows_;
        }
        menu_->addChild(item, cursor, 1);
        cursor.x += kPitch;
    }
}

void RVImageSelector::touchesBegan(std::span<const Touch> touches) {
    lastTouch_ = touches.front().location;
}

void RVImageSelector::touchesMoved(std::span<const Touch> touches) {
    const Vec2 point = touches.front().location;
    // The finger that opened the picker may still be down, and its landing was never heard here.
    if (!lastTouch_) {
        lastTouch_ = point;
    }
    const float limit = std::max(static_cast<float>(rows_) * kPitch - kPage.height, 0.0F);
    const float y = menu_->position().y + (point.y - lastTouch_->y);
    menu_->setPosition({0, std::clamp(y, 0.0F, limit)});
    // Past an end, the grid waits for the finger to come back.
    if (y >= 0 && y <= limit) {
        lastTouch_ = point;
    }
}

Node* RVImageSelector::makeItem(const std::string& name) {
    Sprite* picture = RV::spriteWithSpriteFrameName(name + ".png");
    if (!picture) {
        return nullptr;
    }
    auto* item = create<SpriteMenuItem>(picture, nullptr, nullptr, [this, name] { clickImage(name); });
    item->addChild(systemLabel(name, kCaptionSize), {item->size().width / 2, 0}, 1);
    item->setAnchor({0, 1});
    return item;
}

void RVImageSelector::clickImage(const std::string& name) {
    // A second tap before the scene has gone would pop the creator's scene as well.
    if (!std::exchange(chosen_, true)) {
        selector_(name);
        Director::get().popScene();
    }
}
