#include "backend/SdlRenderer.h"

#include <algorithm>
#include <stdexcept>

namespace backend {
namespace {

using namespace engine;

constexpr int kIndicesPerQuad = 6;

struct SdlUpload final : Texture::Upload {
    Handle<SDL_Texture, SDL_DestroyTexture> texture;
};

SDL_BlendMode premultipliedMode(Blend blend) {
    const SDL_BlendFactor behind = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

Color premultiplied(Color color) {
    if (color.a == 255) {
        return color;
    }
    const auto scaled = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * color.a + 127) / 255);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

// A strip at a time, because fresh memory for a second whole picture would cost more than the arithmetic.
void fillPremultiplied(SDL_Texture* texture, const Image& image) {
    constexpr int kStripRows = 32;
    std::vector<Color> strip(static_cast<std::size_t>(image.width) * kStripRows);
    for (int top = 0; top < image.height; top += kStripRows) {
        const SDL_Rect rows{0, top, image.width, std::min(kStripRows, image.height - top)};
        const auto width = static_cast<std::size_t>(image.width);
        std::ranges::transform(std::span(image.pixels).subspan(top * width, rows.h * width), strip.begin(),
                               [](Color pixel) { return premultiplied(pixel); });
        SDL_UpdateTexture(texture, &rows, strip.data(), image.width * 4);
    }
}

// The software renderer copies any quad with upright edges as an unturned picture, a quarter turn included.
void skewTurnedQuads(std::span<SDL_Vertex> vertices) {
    constexpr float kUnseen = 0.01F;
    for (std::size_t first = 0; first < vertices.size(); first += DrawList::kVerticesPerQuad) {
        SDL_FPoint& corner = vertices[first + 1].position;
        if (corner.y != vertices[first].position.y) {
            corner = {corner.x + kUnseen, corner.y + kUnseen};
        }
    }
}

int pixels(float points) {
    return static_cast<int>(points * kPixelsPerPoint);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window) : renderer_(SDL_CreateRenderer(&window, -1, 0)) {
    if (!renderer_) {
        throw std::runtime_error(std::string("cannot draw on the window: ") + SDL_GetError());
    }
    premultiplies_ = SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedMode(Blend::Normal)) == 0;
    SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(Blend::Normal));
}

SdlRenderer::~SdlRenderer() {
    Texture::dropAllUploads();
}

void SdlRenderer::render(const DrawList& list) {
    if (std::exchange(screen_, list.screen()) != list.screen()) {
        SDL_RenderSetLogicalSize(renderer_.get(), pixels(screen_.width), pixels(screen_.height));
    }
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    convertVertices(list);
    for (const DrawList::Batch& batch : list.batches()) {
        drawBatch(batch);
    }
    setClip(std::nullopt);
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_.get());
}

Image SdlRenderer::readPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    Image image(width, height);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4);
    for (Color& pixel : image.pixels) {
        pixel.a = 255;
    }
    return image;
}

SDL_Point SdlRenderer::windowPoint(Vec2 point) const {
    const SDL_FPoint logical = logicalPoint(point);
    SDL_Point window{};
    SDL_RenderLogicalToWindow(renderer_.get(), logical.x, logical.y, &window.x, &window.y);
    return window;
}

void SdlRenderer::convertVertices(const DrawList& list) {
    vertices_.clear();
    for (const DrawList::Vertex& vertex : list.vertices()) {
        vertices_.push_back(sdlVertex(vertex));
    }
    if (!premultiplies_) {
        skewTurnedQuads(vertices_);
    }
}

void SdlRenderer::drawBatch(const DrawList::Batch& batch) {
    if (!setClip(batch.clip)) {
        return;
    }
    SDL_Texture* texture = batch.texture ? uploaded(*batch.texture) : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, blendMode(batch.blend));
    }
    const std::span<const SDL_Vertex> quads(&vertices_[batch.firstQuad * DrawList::kVerticesPerQuad],
                                            batch.quadCount * DrawList::kVerticesPerQuad);
    const std::size_t quadCount = quads.size() / DrawList::kVerticesPerQuad;
    for (auto quad = quadIndices_.size() / kIndicesPerQuad; quad < quadCount; ++quad) {
        const auto corner = static_cast<int>(quad * DrawList::kVerticesPerQuad);
        quadIndices_.insert(quadIndices_.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    SDL_RenderGeometry(renderer_.get(), texture, quads.data(), static_cast<int>(quads.size()), quadIndices_.data(),
                       static_cast<int>(quadCount * kIndicesPerQuad));
}

SDL_Vertex SdlRenderer::sdlVertex(const DrawList::Vertex& vertex) const {
    const Color color = premultiplies_ ? premultiplied(vertex.color) : vertex.color;
    return {logicalPoint(vertex.position), {color.r, color.g, color.b, color.a}, {vertex.uv.x, vertex.uv.y}};
}

// A batch whose clip lies wholly off the screen would show nothing, so it is not drawn at all.
bool SdlRenderer::setClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return true;
    }
    const int height = pixels(clip->height);
    const SDL_Rect box{pixels(clip->x), pixels(screen_.height) - pixels(clip->y) - height, pixels(clip->width), height};
    const SDL_Rect screen{0, 0, pixels(screen_.width), pixels(screen_.height)};
    SDL_Rect visible{};
    if (SDL_IntersectRect(&box, &screen, &visible) == SDL_FALSE) {
        return false;
    }
    SDL_RenderSetClipRect(renderer_.get(), &visible);
    return true;
}

SDL_Texture* SdlRenderer::uploaded(const Texture& texture) {
    if (!texture.upload()) {
        const Image& image = texture.image();
        auto upload = std::make_unique<SdlUpload>();
        upload->texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                image.width, image.height));
        if (premultiplies_) {
            fillPremultiplied(upload->texture.get(), image);
        } else {
            SDL_UpdateTexture(upload->texture.get(), nullptr, image.pixels.data(), image.width * 4);
        }
        SDL_SetTextureScaleMode(upload->texture.get(),
                                texture.filter() == Filter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        texture.upload() = std::move(upload);
    }
    return static_cast<SdlUpload&>(*texture.upload()).texture.get();
}

SDL_BlendMode SdlRenderer::blendMode(Blend blend) const {
    if (premultiplies_) {
        return premultipliedMode(blend);
    }
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_FPoint SdlRenderer::logicalPoint(Vec2 point) const {
    return {point.x * kPixelsPerPoint, (screen_.height - point.y) * kPixelsPerPoint};
}

}  // namespace backend
