/*
 * Turns pictures and fills into screen-space quads, four vertices each, and groups neighbours that
 * share texture, blend and clip into batches. Both kinds of drawing go through addQuad, which
 * first drops what cannot be seen. Quads stay in the order they were added, so only consecutive
 * ones can share a batch.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::reset(Size screen) {
    screen_ = screen;
    clip_.reset();
    vertices_.clear();
    batches_.clear();
}

void DrawList::addPicture(const Affine& toScreen, const Rect& box, Texture& texture, const Rect& source, Color tint,
                          Blend blend) {
    // Size and source are both in points, so dividing gives shares of the texture: x 32 in a width
    // of 128 becomes 0.25.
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
        // Must come before the vertices are added, as it counts those already there: with 12
        // vertices, the new batch starts at quad 3.
        batches_.push_back({texture, blend, clip_, vertices_.size() / kVerticesPerQuad, 0});
    }
    ++batches_.back().quadCount;

    // Rounding can take the last frame of a sheet past the edge, and a renderer would then refuse the whole batch.
    const auto unit = [](float share) { return std::clamp(share, 0.0F, 1.0F); };
    // Screen y grows upwards and texture y downwards, hence 1 - corner.y: the bottom corners take
    // the source's lower edge.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        vertices_.push_back({toScreen.apply(Vec2{box.x + corner.x * box.width, box.y + corner.y * box.height}),
                             {unit(uv.x + corner.x * uv.width), unit(uv.y + (1 - corner.y) * uv.height)},
                             color});
    }
}

// Written so that bounds that are not numbers fail too.
bool DrawList::isOnScreen(const Rect& bounds) const {
    const Rect seen = bounds.overlap(clip_.value_or(Rect{0, 0, screen_.width, screen_.height}));
    return seen.width > 0 && seen.height > 0;
}

}  // namespace engine
