/*
 * The picture becomes a child of the placeholder, which stays in the scene, so whoever holds the
 * sprite need not swap it.
 */
#include "services/facebook/FBSprite.h"

#include <utility>

using namespace engine;

namespace {

constexpr const char* kPlaceholder = "facebook_imageblank.png";
constexpr int kPictureDepth = 2;

}  // namespace

FBSprite::FBSprite(std::string url, Vec2 pictureScale)
    : Sprite(kPlaceholder), url_(std::move(url)), pictureScale_(pictureScale) {}

void FBSprite::createRealSprite(const Ref<Texture>& texture) {
    if (!realSprite_) {
        // Half the size is the middle: a placeholder of 60 by 40 gets its picture at (30, 20).
        realSprite_ = addChild(create<Sprite>(texture), {size().width / 2, size().height / 2}, kPictureDepth);
        realSprite_->setScale(pictureScale_.x, pictureScale_.y);
    }
}
