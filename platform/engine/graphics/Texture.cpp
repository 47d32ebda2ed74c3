/*
 * Keeps a texture's pixels, fetching late ones on first use, and registers every living texture in
 * one set. That set lets dropAllUploads reach them all when the renderer's copies are lost. Sprite
 * frames are rectangles over such a texture.
 */
#include "engine/graphics/Texture.h"

#include <unordered_set>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::unordered_set<const Texture*>& liveTextures() {
    static Immortal<std::unordered_set<const Texture*>> textures;
    return *textures;
}

}  // namespace

// Delegates so that registering and the conversion from pixels to points happen in one place; the
// image is moved only after its size has been read.
Texture::Texture(Image image, std::string name) : Texture({image.width, image.height}, nullptr, std::move(name)) {
    image_ = std::move(image);
}

Texture::Texture(PixelSize size, std::function<Image()> await, std::string name)
    : await_(std::move(await)),
      name_(std::move(name)),
      size_{static_cast<float>(size.width) / kPixelsPerPoint, static_cast<float>(size.height) / kPixelsPerPoint} {
    liveTextures().insert(this);
}

Texture::~Texture() {
    liveTextures().erase(this);
}

void Texture::dropAllUploads() {
    for (const Texture* texture : liveTextures()) {
        texture->upload_.reset();
    }
}

std::size_t Texture::liveCount() {
    return liveTextures().size();
}

const Image& Texture::image() const {
    if (await_) {
        // Empties await_ before calling it, so the function and whatever it holds are let go after
        // this one use.
        image_ = std::exchange(await_, nullptr)();
    }
    return image_;
}

void Texture::setFilter(Filter filter) {
    // exchange returns the old filter, so setting the same one again keeps the upload.
    if (std::exchange(filter_, filter) != filter) {
        upload_.reset();
    }
}

SpriteFrame SpriteFrame::whole(const Ref<Texture>& texture) {
    return {texture, {0, 0, texture->size().width, texture->size().height}};
}

SpriteFrame SpriteFrame::cut(const Ref<Texture>& texture, const Rect& rect) {
    const Rect bounds = whole(texture).rect;
    if (!bounds.contains({rect.x, rect.y}) || !bounds.contains({rect.x + rect.width, rect.y + rect.height})) {
        logError("frame outside its sheet: " + texture->name());
    }
    // A frame that reaches outside is logged but still returned as asked.
    return {texture, rect};
}

}  // namespace engine
