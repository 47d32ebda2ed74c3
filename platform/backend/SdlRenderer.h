#pragma once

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
    void drawBatch(const engine::DrawList::Batch& batch);
    SDL_Vertex sdlVertex(const engine::DrawList::Vertex& vertex) const;
    // Answers whether anything can show through the clip.
    bool setClip(const std::optional<engine::Rect>& clip);
    SDL_Texture* uploaded(const engine::Texture& texture);
    SDL_BlendMode blendMode(engine::Blend blend) const;
    SDL_FPoint logicalPoint(engine::Vec2 point) const;

    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    // Smooth scaling of straight alpha leaves dark fringes, but only accelerated renderers can blend the other kind.
    bool premultiplies_ = false;
    engine::Size screen_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> quadIndices_;
};

}  // namespace backend
