#include "engine/resources/TextureCache.h"

#include "engine/core/Immortal.h"
#include "engine/device/Device.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

Image placeholder() {
    constexpr int kSide = 64;
    constexpr int kSquare = 16;
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            image.at(x, y) = (x / kSquare + y / kSquare) % 2 == 0 ? Color{255, 0, 255} : kBlack;
        }
    }
    return image;
}

Image readImage(const std::string& file) {
    const auto bytes = readAsset(file);
    if (!bytes) {
        return placeholder();
    }
    Image image = device().images->decode(*bytes, ImageFormat::Png);
    if (image.empty()) {
        reportBrokenAsset(file);
        return placeholder();
    }
    return image;
}

}  // namespace

TextureCache& TextureCache::get() {
    static Immortal<TextureCache> instance;
    return *instance;
}

Ref<Texture> TextureCache::load(const std::string& file) {
    Ref<Texture>& texture = textures_[file];
    if (!texture) {
        texture = Ref<Texture>::make(readImage(file), file);
    }
    return texture;
}

bool TextureCache::holds(const Texture& texture) const {
    const auto found = textures_.find(texture.name());
    return found != textures_.end() && found->second == &texture;
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::dropAll() {
    textures_.clear();
}

}  // namespace engine
