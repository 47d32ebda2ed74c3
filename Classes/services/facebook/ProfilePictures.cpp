#include "services/facebook/ProfilePictures.h"

#include <cmath>

#include "services/Endpoints.h"
#include "services/net/HttpClient.h"

using namespace engine;

namespace {

// The side of the network's square pictures, in pixels.
constexpr int kPictureSide = 50;

std::string addressOf(const std::string& userId) {
    return Endpoints::pictureHost() + '/' + HttpClient::escape(userId) + "/picture?type=square";
}

float scaleFor(int points) {
    return std::trunc(static_cast<float>(points) * kPixelsPerPoint) / static_cast<float>(kPictureSide);
}

}  // namespace

// Each sprite's scale is made for the network's own size, at which a picture fills its place exactly; a larger one
// would spill over it.
ProfilePictures::ProfilePictures() : downloader_(PictureDownloader::within({kPictureSide, kPictureSide})) {}

Sprite* ProfilePictures::spriteFor(const std::string& userId, int width, int height) {
    const std::string url = addressOf(userId);
    if (const auto found = loaded_.find(url); found != loaded_.end()) {
        const auto& [texture, scale] = found->second;
        auto* sprite = create<Sprite>(texture);
        sprite->setScale(scale.x, scale.y);
        return sprite;
    }
    auto* placeholder = create<FBSprite>(url, Vec2{scaleFor(width), scaleFor(height)});
    placeholders_.emplace(downloadsAsked_++, placeholder);
    downloader_.fetch({url});
    return placeholder;
}

void ProfilePictures::handOver() {
    for (const auto& [index, texture] : downloader_.takeArrived()) {
        const Ref<FBSprite> placeholder = placeholders_.extract(index).mapped();
        if (texture) {
            placeholder->createRealSprite(texture);
            loaded_.try_emplace(placeholder->url(), Loaded{texture, placeholder->pictureScale()});
        }
    }
}
