#include "engine/graphics/DrawList.h"

namespace engine {

void DrawList::reset(Size screen) {
    screen_ = screen;
    clip_.reset();
    vertices_.clear();
    batches_.clear();
}

void DrawList::addPicture(const Affine& toScreen, const Rect& box, Texture& texture, const Rect& source, Color tint,
                          Blend blend) {
    const auto [width, height] = texture.size();
    addQuad(toScreen, box, &texture,
            {source.x / width, source.y / height, source.width / width, source.height / height}, tint, blend);
}

void DrawList::addFill(const Affine& toScreen, const Rect& box, Color color) {
    addQuad(toScreen, box, nullptr, {}, color, Blend::Normal);
}

void DrawList::addQuad(const Affine& toScreen, const Rect& box, Texture* texture, const Rect& uv, Color color,
                       Blend blend) {
    if (color.a == 0 || !isOnScreen(toScreen.apply(box))) {
        return;
    }
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend ||
        batches_.back().clip != clip_) {
        batches_.push_back({texture, blend, clip_, vertices_.size() / kVerticesPerQuad, 0});
    }
    ++batches_.back().quadCount;

    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        vertices_.push_back({toScreen.apply(Vec2{box.x + corner.x * box.width, box.y + corner.y * box.height}),
                             {uv.x + corner.x * uv.width, uv.y + (1 - corner.y) * uv.height},
                             color});
    }
}

// Written so that bounds that are not numbers fail too.
bool DrawList::isOnScreen(const Rect& bounds) const {
    return bounds.width > 0 && bounds.height > 0 && bounds.x < screen_.width && bounds.y < screen_.height &&
           bounds.x + bounds.width > 0 && bounds.y + bounds.height > 0;
}

}  // namespace engine
