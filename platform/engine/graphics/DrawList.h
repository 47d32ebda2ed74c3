#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/Texture.h"

namespace engine {

enum class Blend : std::uint8_t { Normal, Additive };

// One frame's picture, back to front: all that passes from the scene graph to a renderer. It keeps its memory from
// frame to frame.
class DrawList final {
public:
    struct Vertex {
        Vec2 position;  // Points on the screen.
        Vec2 uv;        // 0 to 1, from the texture's top-left corner.
        Color color;
    };

    // Consecutive quads that one draw call can take.
    struct Batch {
        Ref<Texture> texture;  // Null for plain colour.
        Blend blend;
        std::optional<Rect> clip;
        std::size_t firstQuad;
        std::size_t quadCount;
    };

    // Four to a quad: bottom left, bottom right, top right, top left.
    static constexpr std::size_t kVerticesPerQuad = 4;

    void reset(Size screen);

    // Draws the `source` part of the texture over `box`. A source of negative width is mirrored.
    void addPicture(const Affine& toScreen, const Rect& box, Texture& texture, const Rect& source, Color tint,
                    Blend blend = Blend::Normal);
    void addFill(const Affine& toScreen, const Rect& box, Color color);

    // What is added from now on shows only inside this part of the screen.
    void setClip(const std::optional<Rect>& clip) { clip_ = clip; }
    const std::optional<Rect>& clip() const { return clip_; }

    Size screen() const { return screen_; }
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const Batch> batches() const { return batches_; }

private:
    void addQuad(const Affine& toScreen, const Rect& box, Texture* texture, const Rect& uv, Color color, Blend blend);
    bool isOnScreen(const Rect& bounds) const;

    Size screen_;
    std::optional<Rect> clip_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
