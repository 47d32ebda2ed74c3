#pragma once

#include <string>

#include "engine/scene/Sprite.h"

// A placeholder, which a profile picture covers once it has been downloaded.
class FBSprite final : public engine::Sprite {
public:
    FBSprite(std::string url, engine::Vec2 pictureScale);

    const std::string& url() const { return url_; }
    engine::Vec2 pictureScale() const { return pictureScale_; }

    // Only the first picture counts.
    void createRealSprite(const engine::Ref<engine::Texture>& texture);

private:
    std::string url_;
    engine::Vec2 pictureScale_;
    engine::Sprite* realSprite_ = nullptr;
};
