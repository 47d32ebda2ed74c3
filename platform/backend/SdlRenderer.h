#pragma once

#include <functional>
#include <span>
#include <vector>

#include "backend/Sdl.h"
#include "engine/graphics/DrawList.h"

namespace backend {

// Turns draw lists into a window's pixels, one draw call to a batch. The picture stays centred and keeps its shape.
class SdlRenderer final {
public:
    // Throws std::runtime_error when the window cannot be drawn on.
    explicit SdlRenderer(SDL_Window& window);
    ~SdlRenderer();

    void render(const engine::DrawList& list);
    void present();
    // What render() has drawn, before it is presented.
    engine::Image readPixels() const;

    // Where a point of the game's screen is in the window.
    SDL_Point windowPoint(engine::Vec2 point) const;

private:
    void convertVertices(const engine::DrawList& list);
    void drawBatch(const engine::DrawList& list, const engine::DrawList::Batch& batch);
    // The software renderer's arithmetic overflows on a triangle that is large on the window and far into its texture.
    // Answers the quads as they are when none has such a triangle; otherwise a copy in which each quad that has one is
    // cut into a grid fine enough. `corners` are the same quads as the draw list has them.
    std::span<const SDL_Vertex> withinRasteriser(std::span<const engine::DrawList::Vertex> corners,
                                                 std::span<const SDL_Vertex> quads, SDL_Texture& texture);
    // Adds the quad as `cuts` by `cuts` pieces, and answers whether each fits.
    bool addGrid(std::span<const engine::DrawList::Vertex> quad, int cuts,
                 const std::function<bool(std::span<const SDL_Vertex>)>& fits);
    SDL_Vertex sdlVertex(const engine::DrawList::Vertex& vertex) const;
    // Answers whether anything can show through the clip.
    bool setClip(const std::optional<engine::Rect>& clip);
    SDL_Texture* uploaded(const engine::Texture& texture);
    SDL_BlendMode blendMode(engine::Blend blend) const;
    SDL_FPoint logicalPoint(engine::Vec2 point) const;

    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    // Smooth scaling of straight alpha leaves dark fringes, but only accelerated renderers can blend the other kind.
    bool premultiplies_ = false;
    // SDL's own renderer, which needs no graphics driver.
    bool software_ = false;
    engine::Size screen_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> quadIndices_;
    std::vector<SDL_Vertex> pieces_;
};

}  // namespace backend
