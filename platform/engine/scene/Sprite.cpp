/*
 * Draws one frame of a texture at the frame's own size. The constructors all end in the one that
 * takes a frame, which sets the anchor and, through setFrame(), the size.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/TextureCache.h"

namespace engine {

Sprite::Sprite() : Sprite(SpriteFrame{}) {}

Sprite::Sprite(const std::string& file) : Sprite(TextureCache::get().load(file)) {}

Sprite::Sprite(const Ref<Texture>& texture) : Sprite(SpriteFrame::whole(texture)) {}

Sprite::Sprite(SpriteFrame frame, std::string name) : name_(std::move(name)) {
    setAnchor({0.5F, 0.5F});
    setFrame(std::move(frame));
}

Sprite* Sprite::withFrameName(const std::string& name) {
    const std::optional<SpriteFrame> frame = FrameCache::get().find(name);
    if (!frame) {
        logError("missing frame: " + name);
    }
    // The name is kept even when the frame is missing, so picture() still tells what was asked
    // for.
    return create<Sprite>(frame.value_or(SpriteFrame{}), name);
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setSize(frame_.rect.size());
}

const std::string& Sprite::picture() const {
    return name_.empty() && frame_.texture ? frame_.texture->name() : name_;
}

void Sprite::draw(DrawList& list, const Affine& toScreen) {
    // A sprite with no picture has no texture to dereference below.
    if (!frame_.texture) {
        return;
    }
    const Rect& rect = frame_.rect;
    // A negative width reads the source from right to left: x 10 and width 30 become x 40 and
    // width -30.
    const Rect source = mirrored_ ? Rect{rect.x + rect.width, rect.y, -rect.width, rect.height} : rect;
    list.addPicture(toScreen, {0, 0, rect.width, rect.height}, *frame_.texture, source, color());
}

SpriteBatch::SpriteBatch(const std::string& file) : texture_(TextureCache::get().load(file)) {}

}  // namespace engine
