#include "backend/FontChain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

#include "backend/FailureBox.h"
#include "backend/FontFinder.h"
#include "engine/core/Image.h"

namespace backend {
namespace {

// Large enough that the hinting of one pixel is a small part of what is compared.
constexpr int kMeasuringPixels = 256;
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr int kMostSide = engine::Image::kMaxSide;
// Of the system's fonts in one chain: more than the scripts and the emoji of any text that it draws.
constexpr std::size_t kMostFound = 64;

struct Rows {
    int first;
    int last;
};

// The pixels of a row of one of SDL_ttf's pictures, or of one like them.
template <class Surface>
auto* rowOf(Surface& surface, int y) {
    using Pixel = std::conditional_t<std::is_const_v<Surface>, const Uint32, Uint32>;
    using Byte = std::conditional_t<std::is_const_v<Surface>, const Uint8, Uint8>;
    return reinterpret_cast<Pixel*>(static_cast<Byte*>(surface.pixels) +
                                    static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

// The rows with anything drawn on them.
std::optional<Rows> inkRows(const SDL_Surface& surface) {
    std::optional<Rows> rows;
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* row = rowOf(surface, y);
        if (std::any_of(row, row + surface.w, [](Uint32 pixel) { return (pixel >> 24U) != 0; })) {
            rows = Rows{rows ? rows->first : y, y};
        }
    }
    return rows;
}

// SDL_ttf makes a picture taller than the font's line for letters that reach beyond it, above or below: the ink that
// touches an edge tells which.
int baselineIn(const SDL_Surface& surface, const Rows& ink, TTF_Font& font) {
    const int grown = surface.h - TTF_FontHeight(&font);
    if (grown <= 0) {
        return TTF_FontAscent(&font);
    }
    const bool top = ink.first == 0;
    const bool bottom = ink.last == surface.h - 1;
    const int above = top && bottom ? grown / 2 : (top ? grown : 0);
    return TTF_FontAscent(&font) + above;
}

std::size_t indexOf(SDL_Point size, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x);
}

// Lays what is drawn on the piece over the canvas's coverage.
void cover(std::vector<Uint8>& coverage, SDL_Point size, const SDL_Surface& piece, SDL_Point at) {
    for (int y = std::max(0, -at.y); y < piece.h && at.y + y < size.y; ++y) {
        const Uint32* row = rowOf(piece, y);
        for (int x = std::max(0, -at.x); x < piece.w && at.x + x < size.x; ++x) {
            const unsigned alpha = row[x] >> 24U;
            Uint8& under = coverage[indexOf(size, at.x + x, at.y + y)];
            under = static_cast<Uint8>(alpha + under - alpha * under / 255);
        }
    }
}

SurfaceHandle pictureOf(const std::vector<Uint8>& coverage, SDL_Point size, SDL_Color color) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        return nullptr;
    }
    const Uint32 rgb = (Uint32{color.r} << 16U) | (Uint32{color.g} << 8U) | color.b;
    for (int y = 0; y < size.y; ++y) {
        Uint32* row = rowOf(*surface, y);
        for (int x = 0; x < size.x; ++x) {
            const unsigned alpha = coverage[indexOf(size, x, y)] * color.a / 255U;
            row[x] = (alpha << 24U) | rgb;
        }
    }
    return surface;
}

// Read from memory: a font of the system's may be large, with outlines that are read in many small pieces.
TTF_Font* openedFace(const FontFace& face, int pixels) {
    const std::span<const std::byte> bytes = fontFileBytes(face.path);
    SDL_RWops* stream = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return stream ? TTF_OpenFontIndexRW(stream, 1, pixels, face.index) : nullptr;
}

}  // namespace

std::optional<FontChain::Extent> FontChain::extentOf(TTF_Font& font, char32_t character) {
    int ignored = 0;
    Extent extent{};
    if (TTF_GlyphIsProvided32(&font, character) == 0 ||
        TTF_GlyphMetrics32(&font, character, &ignored, &ignored, &extent.bottom, &extent.top, &ignored) != 0 ||
        extent.top <= extent.bottom) {
        return std::nullopt;
    }
    return extent;
}

FontChain::FontChain(std::vector<std::string> paths, int pixels, std::function<void(const std::string&)> broken,
                     Search search)
    : pixels_(pixels), broken_(std::move(broken)) {
    for (std::string& each : paths) {
        fonts_.push_back({.path = std::move(each)});
    }
    if (fonts_.empty()) {
        fonts_.emplace_back();
        return;
    }
    firstFound_ = fonts_.size();
    nextFound_ = firstFound_;
    if (search == Search::System) {
        loadSystemFonts();
        fonts_.resize(fonts_.size() + kMostFound);
    }
    Font& main = fonts_.front();
    main.tried = true;
    main.font.reset(TTF_OpenFont(main.path.c_str(), pixels));
    if (!main.font && broken_) {
        broken_(main.path);
    }
}

TTF_Font* FontChain::fontAt(std::size_t index) {
    Font& font = fonts_[index];
    if (!font.tried && (index < firstFound_ || font.face)) {
        open(index);
    }
    return font.font.get();
}

// Opened at the size at which it is measured, and then set to its own.
void FontChain::open(std::size_t index) {
    Font& font = fonts_[index];
    font.tried = true;
    FontHandle opened(font.face ? openedFace(*font.face, kMeasuringPixels)
                                : TTF_OpenFont(font.path.c_str(), kMeasuringPixels));
    if (!opened) {
        if (broken_) {
            broken_(font.path);
        }
        return;
    }
    const Fit fit = fitOf(index, *opened);
    if (TTF_SetFontSize(opened.get(), std::max(1, static_cast<int>(std::lround(pixels_ * fit.scale)))) != 0) {
        return;
    }
    TTF_SetFontHinting(opened.get(), TTF_GetFontHinting(main()));
    font.fit = fit;
    font.drop = static_cast<int>(std::lround(fit.drop * pixels_));
    font.font = std::move(opened);
}

// A letter that both fonts have is matched in height and place. A font of a script alone has none of them, and is made
// to match as the font before it does, as fonts of one family are; one of the system's, as the Latin font of its
// family does.
FontChain::Fit FontChain::fitOf(std::size_t index, TTF_Font& measured) {
    if (const std::optional<Fit> fit = referenceFitOf(measured)) {
        return *fit;
    }
    if (const FontFace* face = fonts_[index].face) {
        return latinFitOf(*face);
    }
    for (std::size_t before = index - 1; before > 0; --before) {
        if (fontAt(before)) {
            return fonts_[before].fit.value_or(Fit{});
        }
    }
    return {};
}

std::optional<FontChain::Fit> FontChain::referenceFitOf(TTF_Font& measured) {
    if (!mainReferences_) {
        const FontHandle main(TTF_OpenFont(fonts_.front().path.c_str(), kMeasuringPixels));
        mainReferences_.emplace();
        for (std::size_t each = 0; main && each < kReferences.size(); ++each) {
            (*mainReferences_)[each] = extentOf(*main, kReferences[each]);
        }
    }
    for (std::size_t each = 0; each < kReferences.size(); ++each) {
        const std::optional<Extent> ours = (*mainReferences_)[each];
        const std::optional<Extent> theirs = extentOf(measured, kReferences[each]);
        if (ours && theirs) {
            const double scale = static_cast<double>(ours->top - ours->bottom) / (theirs->top - theirs->bottom);
            return Fit{.scale = scale, .drop = (theirs->bottom * scale - ours->bottom) / kMeasuringPixels};
        }
    }
    return std::nullopt;
}

FontChain::Fit FontChain::latinFitOf(const FontFace& face) {
    const FontFace* latin = latinFaceFor(face);
    const FontHandle measured(latin && latin != &face ? openedFace(*latin, kMeasuringPixels) : nullptr);
    return (measured ? referenceFitOf(*measured) : std::nullopt).value_or(Fit{});
}

bool FontChain::provides(std::size_t font, char32_t character) {
    if (font >= firstFound_ && !takes(font, character)) {
        return false;
    }
    TTF_Font* face = fontAt(font);
    return face && TTF_GlyphIsProvided32(face, character) != 0;
}

// A font of the system's draws the characters that the system gives it, and takes the next free place when the first
// of them comes. When every place is taken, the characters of a further font are drawn as boxes.
bool FontChain::takes(std::size_t font, char32_t character) {
    const FontFace* face = systemFaceFor(character);
    if (!face) {
        return false;
    }
    const auto [place, added] = foundAt_.try_emplace(face, nextFound_);
    if (added) {
        if (nextFound_ == fonts_.size()) {
            foundAt_.erase(place);
            return false;
        }
        fonts_[nextFound_].face = face;
        fonts_[nextFound_].path = face->path;
        ++nextFound_;
    }
    return place->second == font;
}

std::vector<TextRun> FontChain::runsOf(std::string_view text) {
    return backend::runsOf(text, fonts_.size(),
                           [this](std::size_t font, char32_t character) { return provides(font, character); });
}

bool FontChain::isMainOnly(std::string_view text) {
    return std::ranges::all_of(runsOf(text), [](const TextRun& run) { return run.font == 0; });
}

// The main font is never told a script, so that it draws as it does alone.
TTF_Font& FontChain::shaped(const TextRun& run) {
    TTF_Font& font = *fontAt(run.font);
    if (run.font == 0) {
        return font;
    }
    switch (run.script) {
        case Script::Hebrew:
            TTF_SetFontScriptName(&font, "Hebr");
            TTF_SetFontDirection(&font, TTF_DIRECTION_RTL);
            break;
        case Script::Arabic:
            TTF_SetFontScriptName(&font, "Arab");
            TTF_SetFontDirection(&font, TTF_DIRECTION_RTL);
            break;
        case Script::Thai:
            TTF_SetFontScriptName(&font, "Thai");
            TTF_SetFontDirection(&font, TTF_DIRECTION_LTR);
            break;
        case Script::Other:
            TTF_SetFontScriptName(&font, "Zzzz");
            TTF_SetFontDirection(&font, TTF_DIRECTION_LTR);
            break;
    }
    return font;
}

int FontChain::widthOf(std::string_view text, const std::vector<TextRun>& runs) {
    int width = 0;
    for (const TextRun& run : runs) {
        int part = 0;
        TTF_SizeUTF8(&shaped(run), std::string(text.substr(run.begin, run.end - run.begin)).c_str(), &part, nullptr);
        width += part;
    }
    return width;
}

int FontChain::widthOf(std::string_view line) {
    const std::string text(line);
    if (isMainOnly(text)) {
        int width = 0;
        TTF_SizeUTF8(main(), text.c_str(), &width, nullptr);
        return width;
    }
    return widthOf(text, runsOf(text));
}

SurfaceHandle FontChain::line(const std::string& text, SDL_Color color) {
    const std::string shown = text.substr(0, text.find('\0'));
    if (isMainOnly(shown)) {
        return SurfaceHandle(TTF_RenderUTF8_Blended(main(), shown.c_str(), color));
    }
    return composed({shown}, color, 0, false);
}

SurfaceHandle FontChain::wrapped(const std::string& text, SDL_Color color, int width, bool centred) {
    const std::string shown = text.substr(0, text.find('\0'));
    if (isMainOnly(shown)) {
        TTF_SetFontWrappedAlign(main(), centred ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
        return SurfaceHandle(TTF_RenderUTF8_Blended_Wrapped(main(), shown.c_str(), color, width));
    }
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= shown.size();) {
        const std::size_t end = std::min(shown.find('\n', start), shown.size());
        const std::string_view paragraph = std::string_view(shown).substr(start, end - start);
        const std::vector<std::string> broken =
            width > 0 ? backend::wrapped(paragraph, width, [this](std::string_view part) { return widthOf(part); })
                      : std::vector<std::string>{std::string(paragraph)};
        lines.insert(lines.end(), broken.begin(), broken.end());
        if (broken.empty()) {
            lines.emplace_back();
        }
        start = end + 1;
    }
    return composed(lines, color, width, centred);
}

SurfaceHandle FontChain::composed(const std::vector<std::string>& lines, SDL_Color color, int width, bool centred) {
    struct Piece {
        SurfaceHandle surface;
        SDL_Point at;
        std::size_t line;
    };
    const int ascent = TTF_FontAscent(main());
    const int skip = TTF_FontLineSkip(main());
    const int block = static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(main());
    std::vector<Piece> pieces;
    std::vector<int> lineWidths;
    Extent ink{.bottom = block, .top = 0};
    for (std::size_t index = 0; index < lines.size() && static_cast<int>(index) * skip < kMostSide; ++index) {
        const std::string& line = lines[index];
        int left = 0;
        for (const TextRun& run : runsOf(line)) {
            TTF_Font& font = shaped(run);
            const std::string part = line.substr(run.begin, run.end - run.begin);
            int advance = 0;
            TTF_SizeUTF8(&font, part.c_str(), &advance, nullptr);
            SurfaceHandle surface(left < kMostSide ? TTF_RenderUTF8_Blended(&font, part.c_str(), kWhite) : nullptr);
            if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
                surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            }
            const std::optional<Rows> rows = surface ? inkRows(*surface) : std::nullopt;
            if (rows) {
                const int top =
                    static_cast<int>(index) * skip + ascent + fonts_[run.font].drop - baselineIn(*surface, *rows, font);
                ink = {.bottom = std::max(ink.bottom, top + rows->last + 1),
                       .top = std::min(ink.top, top + rows->first)};
                pieces.push_back({.surface = std::move(surface), .at = {left, top}, .line = index});
            }
            left += advance;
        }
        lineWidths.push_back(left);
    }

    const int widest = lineWidths.empty() ? 0 : *std::ranges::max_element(lineWidths);
    const int reach = std::max({0, -ink.top, ink.bottom - block});
    const SDL_Point size{std::min(lines.size() > 1 ? std::max(widest, width) : widest, kMostSide),
                         std::min(block + 2 * reach, kMostSide)};
    if (widest <= 0 || pieces.empty()) {
        return nullptr;
    }
    std::vector<Uint8> coverage(static_cast<std::size_t>(size.x) * size.y);
    for (const Piece& piece : pieces) {
        const int indent = centred ? (size.x - lineWidths[piece.line]) / 2 : 0;
        cover(coverage, size, *piece.surface, {piece.at.x + indent, piece.at.y + reach});
    }
    return pictureOf(coverage, size, color);
}

}  // namespace backend
