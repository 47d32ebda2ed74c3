#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "services/download/PictureDownloader.h"
#include "services/facebook/FBSprite.h"

// Hands out sprites of people's pictures, and keeps each picture that has arrived for whoever asks for it next.
class ProfilePictures final {
public:
    ProfilePictures();

    // The size is in points.
    engine::Sprite* spriteFor(const std::string& userId, int width, int height);
    // Puts the pictures that have arrived into their placeholders.
    void handOver();

private:
    struct Loaded {
        engine::Ref<engine::Texture> texture;
        engine::Vec2 scale;
    };

    PictureDownloader downloader_;
    std::size_t downloadsAsked_ = 0;
    std::map<std::size_t, engine::Ref<FBSprite>> placeholders_;  // By the index of their download.
    std::map<std::string, Loaded> loaded_;                       // By address.
};
