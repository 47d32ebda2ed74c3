/*
 * Makes a shadow at a steady beat and slides each one left until it is far enough behind to be
 * removed.
 */
#include "events/hurdles/runner/Burst.h"

using namespace engine;

namespace {

constexpr float kSpawnInterval = 0.12F;
constexpr float kShadowScale = 5;
constexpr float kTrailEnd = -130;
// From 0 to -130 takes 18 frames, as 17 only reach -127.5.
constexpr float kSlidePerFrame = -7.5F;

}  // namespace

bool Burst::FromTo::advance() {
    current += step;
    return step > 0 ? current >= target : current <= target;
}

Burst::Burst() : shadows_(addChild(create<SpriteBatch>("hw_manshadow.png"))) {
    scheduleUpdate();
}

void Burst::update(float dt) {
    const float worldY = worldPoint({0, 0}).y;
    elapsed_ += dt;
    if (elapsed_ >= nextSpawn_) {
        nextSpawn_ += kSpawnInterval;
        auto* sprite = shadows_->addChild(create<Sprite>(shadows_->texture()));
        sprite->setScale(kShadowScale);
        images_.push_back({sprite, {.current = 0, .target = kTrailEnd, .step = kSlidePerFrame}, worldY});
    }
    for (auto image = images_.begin(); image != images_.end();) {
        if (image->x.advance()) {
            image->sprite->removeFromParent();
            image = images_.erase(image);
        } else {
            // Taking away the layer's present height cancels its rise and fall, so the shadow
            // keeps the height it began at.
            image->sprite->setPosition({image->x.current, image->worldY - worldY});
            ++image;
        }
    }
}
