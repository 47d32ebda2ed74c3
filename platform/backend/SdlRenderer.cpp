/*
 * Draws the engine's draw lists on an SDL window and can read the picture back. A list's vertices
 * are all converted to SDL's pixels, counted from the top left, and its batches are then drawn in
 * order, each with its own clip, blend mode and texture, which is uploaded when first needed. The
 * constructor finds out whether the renderer takes premultiplied colours, and vertex colours,
 * texture pixels and blend modes all follow that one answer. For the software renderer, textured
 * quads that would overflow its arithmetic are first cut into smaller ones.
 */
#include "backend/SdlRenderer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>

namespace backend {
namespace {

using namespace engine;

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr int kIndicesPerQuad = 6;
// Each halving of a grid's pieces quarters their area.
constexpr int kFinestGrid = 64;

// Kept in the engine texture's upload slot, though the SDL texture inside belongs to one renderer
// and must not outlive it.
struct SdlUpload final : Texture::Upload {
    Handle<SDL_Texture, SDL_DestroyTexture> texture;
};

// The source's factor is one because its alpha is already multiplied in. Normal then keeps what is
// behind by one minus alpha, and additive keeps all of it. The target's own alpha is left as it
// was.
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
        // Adding 127 rounds to the nearest: channel 3 at alpha 128 gives 511 / 255 = 2, where
        // plain division would give 1.
        return static_cast<std::uint8_t>((channel * color.a + 127) / 255);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

// A strip at a time, because fresh memory for a second whole picture would cost more than the arithmetic.
void fillPremultiplied(SDL_Texture* texture, const Image& image) {
    constexpr int kStripRows = 32;
    std::vector<Color> strip(static_cast<std::size_t>(image.width) * kStripRows);
    for (int top = 0; top < image.height; top += kStripRows) {
        // The last strip may be shorter: a height of 70 goes as 32, 32 and 6 rows.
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
        // Corners 0 and 1 at different heights mean a turned quad. Moving one corner by a
        // hundredth of a pixel makes its edges no longer upright, so it is drawn as triangles and
        // keeps its turn.
        if (corner.y != vertices[first].position.y) {
            corner = {corner.x + kUnseen, corner.y + kUnseen};
        }
    }
}

int pixels(float points) {
    return static_cast<int>(points * kPixelsPerPoint);
}

// SDL's software renderer draws a pair of triangles that make an upright rectangle, split from its top left to its
// bottom right, as a copy of a picture. Only the others reach its rasteriser.
bool copiedAsRectangle(std::span<const SDL_Vertex> quad) {
    const SDL_FPoint a = quad[0].position;
    const SDL_FPoint b = quad[1].position;
    const SDL_FPoint c = quad[2].position;
    const SDL_FPoint d = quad[3].position;
    // The first edge may run level or upright, hence the two cases.
    const bool upright = (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
                         (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
    // The diagonal from a to c runs from top left to bottom right when both coordinates grow or
    // both shrink. From (0, 0) to (10, 10) it does; from (0, 10) to (10, 0) it does not.
    return upright && (a.x < c.x) == (a.y < c.y);
}

// The rasteriser finds each pixel's texel through the product of the triangle's third corner's texel and the
// triangle's doubled area, in half pixels of the window, and keeps that product in 32 bits. A triangle that is large on
// the window and reaches far into its texture overflows it, and its pixels then come from elsewhere, even from outside
// the texture. This follows the rasteriser's arithmetic, so that it answers false for exactly those triangles.
bool fitsRasteriser(const std::array<const SDL_Vertex*, 3>& triangle, SDL_FPoint scale, SDL_Point texels) {
    constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
    // Half pixels of the window must themselves fit in 32 bits.
    constexpr float kFarthest = 1 << 29;
    // 64 bits, so that a product too large for the rasteriser can be measured here without
    // overflowing as well.
    std::array<std::int64_t, 3> x{};
    std::array<std::int64_t, 3> y{};
    std::array<std::int64_t, 3> u{};
    std::array<std::int64_t, 3> v{};
    for (std::size_t corner = 0; corner < triangle.size(); ++corner) {
        const SDL_Vertex& vertex = *triangle[corner];
        const float windowX = vertex.position.x * scale.x;
        const float windowY = vertex.position.y * scale.y;
        // Not a number is not near either.
        const bool inReach = std::abs(windowX) < kFarthest && std::abs(windowY) < kFarthest;
        if (!inReach) {
            return false;
        }
        // Cut to whole pixels before doubling, so the order matters: 10.7 becomes 20, not 21.
        x[corner] = std::int64_t{static_cast<int>(windowX)} * 2;
        y[corner] = std::int64_t{static_cast<int>(windowY)} * 2;
        u[corner] = static_cast<int>(vertex.tex_coord.x * texels.x);
        v[corner] = static_cast<int>(vertex.tex_coord.y * texels.y);
    }
    // A corner on the far edge of the triangle's part of the texture is taken one texel back.
    const auto third = [](const std::array<std::int64_t, 3>& texel) {
        const auto [nearest, farthest] = std::minmax({texel[0], texel[1], texel[2]});
        // Texels 0, 64, 64 give 63, but 64, 64, 64 stay 64, since there the far edge is also the
        // near one.
        return texel[2] == farthest && farthest > nearest ? texel[2] - 1 : texel[2];
    };
    const std::int64_t area = std::abs((x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]));
    // The area is tested first, which keeps the products after it within 64 bits. A right triangle
    // with legs of 1000 window pixels has area 2000 * 2000 = 4,000,000; with its third corner at
    // texel 1024, taken as 1023, the product is 4,092,000,000 and too large. With legs of 500 it
    // is 1,023,000,000 and fits.
    return area <= kLargest && third(u) * area <= kLargest && third(v) * area <= kLargest;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window) : renderer_(SDL_CreateRenderer(&window, -1, 0)) {
    if (!renderer_) {
        throw std::runtime_error(std::string("cannot draw on the window: ") + SDL_GetError());
    }
    // Setting the mode is the test: SDL refuses a custom blend mode that the renderer does not
    // support.
    premultiplies_ = SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedMode(Blend::Normal)) == 0;
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Replaces the mode set for the test. It comes after premultiplies_ is known, because
    // blendMode depends on it, and it is what blends geometry that has no texture.
    SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(Blend::Normal));
}

SdlRenderer::~SdlRenderer() {
    // Destroying the renderer frees its textures too, so the uploads must let go of theirs before
    // renderer_ is destroyed.
    Texture::dropAllUploads();
}

void SdlRenderer::render(const DrawList& list) {
    // Stores the new screen and compares the old one with it in a single step. This has to precede
    // convertVertices and setClip, which both measure from the screen's height.
    if (std::exchange(screen_, list.screen()) != list.screen()) {
        SDL_RenderSetLogicalSize(renderer_.get(), pixels(screen_.width), pixels(screen_.height));
    }
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    convertVertices(list);
    for (const DrawList::Batch& batch : list.batches()) {
        drawBatch(list, batch);
    }
    setClip(std::nullopt);
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_.get());
}

// Meant for after render and before present, since presenting may leave the drawn picture
// undefined.
Image SdlRenderer::readPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    Image image(width, height);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4);
    // The alpha left in the window's buffer says nothing about the picture, and would make parts
    // of it see-through.
    for (Color& pixel : image.pixels) {
        pixel.a = 255;
    }
    return image;
}

// Goes by the screen of the list rendered last, which also set the logical size.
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
    // The software renderer takes no custom blend modes, so it is among those that come here.
    if (!premultiplies_) {
        skewTurnedQuads(vertices_);
    }
}

void SdlRenderer::drawBatch(const DrawList& list, const DrawList::Batch& batch) {
    if (!setClip(batch.clip)) {
        return;
    }
    // A batch without a texture is drawn in its vertex colours alone.
    SDL_Texture* texture = batch.texture ? uploaded(*batch.texture) : nullptr;
    if (texture) {
        // Set for each batch, because batches with different blends can share a texture.
        SDL_SetTextureBlendMode(texture, blendMode(batch.blend));
    }
    const std::size_t first = batch.firstQuad * DrawList::kVerticesPerQuad;
    const std::size_t count = batch.quadCount * DrawList::kVerticesPerQuad;
    std::span<const SDL_Vertex> quads(&vertices_[first], count);
    if (software_ && texture) {
        quads = withinRasteriser(list.vertices().subspan(first, count), quads, *texture);
    }
    const std::size_t quadCount = quads.size() / DrawList::kVerticesPerQuad;
    // The indices count from the batch's own first vertex, so one list serves every batch and only
    // ever grows. Quad 0 is 0, 1, 2, 0, 2, 3 and quad 1 is 4, 5, 6, 4, 6, 7.
    for (auto quad = quadIndices_.size() / kIndicesPerQuad; quad < quadCount; ++quad) {
        const auto corner = static_cast<int>(quad * DrawList::kVerticesPerQuad);
        quadIndices_.insert(quadIndices_.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    SDL_RenderGeometry(renderer_.get(), texture, quads.data(), static_cast<int>(quads.size()), quadIndices_.data(),
                       static_cast<int>(quadCount * kIndicesPerQuad));
}

// Returns the quads themselves when all of them fit, and otherwise a view of pieces_, which holds
// only until the next call. The corners are the same quads in the engine's form, from which the
// pieces are interpolated.
std::span<const SDL_Vertex> SdlRenderer::withinRasteriser(std::span<const DrawList::Vertex> corners,
                                                          std::span<const SDL_Vertex> quads, SDL_Texture& texture) {
    SDL_FPoint scale{};
    SDL_RenderGetScale(renderer_.get(), &scale.x, &scale.y);
    SDL_Point texels{};
    SDL_QueryTexture(&texture, nullptr, nullptr, &texels.x, &texels.y);
    const auto fits = [&](std::span<const SDL_Vertex> quad) {
        return copiedAsRectangle(quad) || (fitsRasteriser({&quad[0], &quad[1], &quad[2]}, scale, texels) &&
                                           fitsRasteriser({&quad[0], &quad[2], &quad[3]}, scale, texels));
    };
    const auto quadAt = [](auto all, std::size_t quad) {
        return all.subspan(quad * DrawList::kVerticesPerQuad, DrawList::kVerticesPerQuad);
    };
    const std::size_t quadCount = quads.size() / DrawList::kVerticesPerQuad;
    std::size_t quad = 0;
    // Looks for the first quad that does not fit, so that a batch without one is not copied.
    while (quad < quadCount && fits(quadAt(quads, quad))) {
        ++quad;
    }
    if (quad == quadCount) {
        return quads;
    }
    // Those before it are known to fit and are taken over as they are, which keeps the drawing
    // order.
    pieces_.assign(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(quad * DrawList::kVerticesPerQuad));
    for (; quad < quadCount; ++quad) {
        const std::span<const SDL_Vertex> whole = quadAt(quads, quad);
        if (fits(whole)) {
            pieces_.insert(pieces_.end(), whole.begin(), whole.end());
            continue;
        }
        const std::size_t start = pieces_.size();
        bool cut = false;
        // Tries 2 by 2, then 4 by 4, up to 64 by 64. A grid that fails leaves its first pieces
        // behind, so each try goes back to where this quad began.
        for (int cuts = 2; cuts <= kFinestGrid && !cut; cuts *= 2) {
            pieces_.resize(start);
            cut = addGrid(quadAt(corners, quad), cuts, fits);
        }
        // A quad too large even for the finest grid reaches far past the window, and is left out.
        if (!cut) {
            pieces_.resize(start);
        }
    }
    return pieces_;
}

// One grid for the whole quad, so that its pieces meet corner to corner and leave no seam.
bool SdlRenderer::addGrid(std::span<const DrawList::Vertex> quad, int cuts,
                          const std::function<bool(std::span<const SDL_Vertex>)>& fits) {
    // Goes up the edges from corner 0 to 3 and from 1 to 2, then across between them. In a grid of
    // 4, column 1 and row 2 lie a quarter of the way across and halfway up.
    const auto point = [&](int column, int row) {
        const float right = static_cast<float>(column) / static_cast<float>(cuts);
        const float up = static_cast<float>(row) / static_cast<float>(cuts);
        const auto at = [&](auto part) {
            return lerp(lerp(quad[0].*part, quad[3].*part, up), lerp(quad[1].*part, quad[2].*part, up), right);
        };
        const Vec2 uv = at(&DrawList::Vertex::uv);
        // Rounding could carry a texture coordinate just past the edge, hence the clamp. Only the
        // first corner's colour is used, so a quad that is cut has one colour throughout.
        return sdlVertex({at(&DrawList::Vertex::position),
                          {std::clamp(uv.x, 0.0F, 1.0F), std::clamp(uv.y, 0.0F, 1.0F)},
                          quad[0].color});
    };
    for (int row = 0; row < cuts; ++row) {
        for (int column = 0; column < cuts; ++column) {
            pieces_.insert(pieces_.end(), {point(column, row), point(column + 1, row), point(column + 1, row + 1),
                                           point(column, row + 1)});
            const std::span<SDL_Vertex> piece(pieces_.end() - DrawList::kVerticesPerQuad, pieces_.end());
            // Pieces of a turned quad need the same skew as whole ones, and before the test, which
            // must see the vertices as they will be drawn.
            if (!premultiplies_) {
                skewTurnedQuads(piece);
            }
            if (!fits(piece)) {
                return false;
            }
        }
    }
    return true;
}

SDL_Vertex SdlRenderer::sdlVertex(const DrawList::Vertex& vertex) const {
    // Must match the pixels that uploaded stores and the mode that blendMode picks.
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
    // Clips are measured from the bottom and SDL's from the top. In pixels, a clip at 100 and 200
    // high on a screen of 600 starts at 600 - 100 - 200 = 300.
    const SDL_Rect box{pixels(clip->x), pixels(screen_.height) - pixels(clip->y) - height, pixels(clip->width), height};
    const SDL_Rect screen{0, 0, pixels(screen_.width), pixels(screen_.height)};
    SDL_Rect visible{};
    if (SDL_IntersectRect(&box, &screen, &visible) == SDL_FALSE) {
        // The previous clip stays set, which does not matter, as every batch sets its own before
        // it draws.
        return false;
    }
    SDL_RenderSetClipRect(renderer_.get(), &visible);
    return true;
}

SDL_Texture* SdlRenderer::uploaded(const Texture& texture) {
    // Empty before the first draw and again after dropAllUploads, so a lost texture is made anew
    // from its image when it is next drawn.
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
    // The cast relies on the slot holding nothing but an SdlUpload, the kind made above.
    return static_cast<SdlUpload&>(*texture.upload()).texture.get();
}

SDL_BlendMode SdlRenderer::blendMode(Blend blend) const {
    if (premultiplies_) {
        return premultipliedMode(blend);
    }
    // SDL's own modes multiply by alpha while blending, so here colours and pixels stay as the
    // engine has them.
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The engine's y grows upwards and SDL's downwards: y 0 lands on the bottom edge and the screen's
// full height on 0.
SDL_FPoint SdlRenderer::logicalPoint(Vec2 point) const {
    return {point.x * kPixelsPerPoint, (screen_.height - point.y) * kPixelsPerPoint};
}

}  // namespace backend
