/*
 * Loads PNG pictures as shared textures, kept by file name. Small pictures are decoded at once;
 * large ones go to a detached thread, and their texture gets its size now and a function that
 * waits for the pixels. A picture that is missing or decodes to nothing becomes a checkerboard.
 */
#include "engine/resources/TextureCache.h"

#include <future>
#include <system_error>
#include <thread>

#include "engine/core/Immortal.h"
#include "engine/device/Device.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

// A smaller picture is decoded in about the time that it takes to start a thread.
constexpr int kPixelsWorthAThread = 160 * 160;

Image placeholder() {
    constexpr int kSide = 64;
    constexpr int kSquare = 16;
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Squares whose column and row add up to an even number are magenta: (20, 5) lies in
            // column 1, row 0, and so is black.
            image.at(x, y) = (x / kSquare + y / kSquare) % 2 == 0 ? Color{255, 0, 255} : kBlack;
        }
    }
    return image;
}

Image orPlaceholder(Image image, const std::string& file) {
    if (image.empty()) {
        reportBrokenAsset(file);
        return placeholder();
    }
    return image;
}

// Nobody waits for the thread, so a texture that is never drawn costs the game's thread nothing.
std::function<Image()> startDecoding(std::string bytes, const std::string& file) {
    // std::function needs a callable that can be copied, and neither a packaged_task nor a future
    // can be, so both are shared. The decoder is captured here, so the thread need not call
    // device().
    const auto task = std::make_shared<std::packaged_task<Image()>>(
        [decoder = device().images, bytes = std::move(bytes)] { return decoder->decode(bytes, ImageFormat::Png); });
    auto pixels = std::make_shared<std::future<Image>>(task->get_future());
    try {
        std::thread([task] { (*task)(); }).detach();
    } catch (const std::system_error&) {
        (*task)();
    }
    // A future gives up its result once, so this function must not be called a second time. A
    // broken picture is logged on the thread that calls it, not on the decoding one.
    return [pixels, file] { return orPlaceholder(pixels->get(), file); };
}

Ref<Texture> readTexture(const std::string& file) {
    std::optional<std::string> bytes = readAsset(file);
    if (!bytes) {
        return Ref<Texture>::make(placeholder(), file);
    }
    const PixelSize size = device().images->measure(*bytes, ImageFormat::Png);
    if (size.width * size.height >= kPixelsWorthAThread) {
        return Ref<Texture>::make(size, startDecoding(std::move(*bytes), file), file);
    }
    return Ref<Texture>::make(orPlaceholder(device().images->decode(*bytes, ImageFormat::Png), file), file);
}

}  // namespace

TextureCache& TextureCache::get() {
    static Immortal<TextureCache> instance;
    return *instance;
}

Ref<Texture> TextureCache::load(const std::string& file) {
    Ref<Texture>& texture = textures_[file];
    if (!texture) {
        texture = readTexture(file);
    }
    return texture;
}

bool TextureCache::holds(const Texture& texture) const {
    const auto found = textures_.find(texture.name());
    // After dropAll, a texture still in use can share its name with a newly loaded one, so the
    // name alone does not settle it.
    return found != textures_.end() && found->second == &texture;
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::dropAll() {
    textures_.clear();
}

}  // namespace engine
