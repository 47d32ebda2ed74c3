#include "backend/FontChain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>

#include "backend/FailureBox.h"
#include "backend/FontFinder.h"
#include "backend/LineBreaks.h"
#include "engine/core/Image.h"

namespace backend {
namespace {

// Large enough that the hinting of one pixel is a small part of what is compared.
constexpr int kMeasuringPixels = 256;
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr int kMostSide = engine::Image::kMaxSide;
// Of the places for fonts of the system's that a chain keeps free for the next text: more than the scripts and the
// emoji of any text that it draws.
constexpr std::size_t kFreePlaces = 64;
// Of the pictures of shrunk runs that are kept, in pixels: a few screens of names of emoji.
constexpr std::size_t kMostShrunkPixels = std::size_t{1} << 18U;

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

// Letters are white; an emoji may have colours of its own.
bool isColoured(const SDL_Surface& piece) {
    for (int y = 0; y < piece.h; ++y) {
        const Uint32* row = rowOf(piece, y);
        if (std::any_of(row, row + piece.w,
                        [](Uint32 pixel) { return (pixel >> 24U) != 0 && (pixel & 0xFFFFFFU) != 0xFFFFFFU; })) {
            return true;
        }
    }
    return false;
}

// White is the letters', which are drawn in the colour of their label: an emoji's own white becomes a hair darker.
void keepOffWhite(SDL_Surface& piece) {
    constexpr Uint32 kWhiteRgb = 0xFFFFFFU;
    constexpr Uint32 kNearlyWhiteRgb = 0xFEFEFEU;
    for (int y = 0; y < piece.h; ++y) {
        Uint32* row = rowOf(piece, y);
        for (int x = 0; x < piece.w; ++x) {
            if ((row[x] & kWhiteRgb) == kWhiteRgb) {
                row[x] = (row[x] & ~kWhiteRgb) | kNearlyWhiteRgb;
            }
        }
    }
}

// What is drawn: the coverage of each pixel, and where anything has colours, its red, green and blue, each multiplied
// by the coverage.
struct Canvas {
    SDL_Point size;
    std::vector<Uint8> coverage;
    std::vector<Uint8> colours;
};

Uint8 over(unsigned top, unsigned alpha, unsigned under) {
    return static_cast<Uint8>(top * alpha / 255 + under - alpha * under / 255);
}

// Lays what is drawn on the piece's rows [top, bottom) over the canvas.
void cover(Canvas& canvas, const SDL_Surface& piece, SDL_Point at, int top, int bottom) {
    const SDL_Point size = canvas.size;
    for (int y = std::max(top, -at.y); y < bottom && at.y + y < size.y; ++y) {
        const Uint32* row = rowOf(piece, y);
        for (int x = std::max(0, -at.x); x < piece.w && at.x + x < size.x; ++x) {
            const unsigned alpha = row[x] >> 24U;
            if (alpha == 0) {
                continue;
            }
            const std::size_t index = indexOf(size, at.x + x, at.y + y);
            canvas.coverage[index] = over(255, alpha, canvas.coverage[index]);
            if (!canvas.colours.empty()) {
                Uint8* under = &canvas.colours[3 * index];
                for (unsigned channel = 0; channel < 3; ++channel) {
                    under[channel] = over((row[x] >> (16U - 8U * channel)) & 0xFFU, alpha, under[channel]);
                }
            }
        }
    }
}

SurfaceHandle pictureOf(const Canvas& canvas, SDL_Color color) {
    const SDL_Point size = canvas.size;
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        return nullptr;
    }
    const Uint32 rgb = (Uint32{color.r} << 16U) | (Uint32{color.g} << 8U) | color.b;
    const std::array<unsigned, 3> tint{color.r, color.g, color.b};
    for (int y = 0; y < size.y; ++y) {
        Uint32* row = rowOf(*surface, y);
        for (int x = 0; x < size.x; ++x) {
            const std::size_t index = indexOf(size, x, y);
            const unsigned coverage = canvas.coverage[index];
            const unsigned alpha = coverage * color.a / 255U;
            if (canvas.colours.empty() || coverage == 0) {
                row[x] = (alpha << 24U) | rgb;
                continue;
            }
            Uint32 value = alpha << 24U;
            for (std::size_t channel = 0; channel < tint.size(); ++channel) {
                const unsigned own = std::min(255U, canvas.colours[3 * index + channel] * 255U / coverage);
                value |= (own * tint[channel] / 255U) << (16U - 8U * channel);
            }
            row[x] = value;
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

// Smaller by the factor, each pixel the mean of those it covers, weighed by their coverage.
SurfaceHandle shrunk(const SDL_Surface& surface, double factor) {
    const int width = std::max(1, static_cast<int>(std::lround(surface.w * factor)));
    const int height = std::max(1, static_cast<int>(std::lround(surface.h * factor)));
    SurfaceHandle small(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!small) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        const int top = y * surface.h / height;
        const int bottom = std::max(top + 1, (y + 1) * surface.h / height);
        Uint32* row = rowOf(*small, y);
        for (int x = 0; x < width; ++x) {
            const int left = x * surface.w / width;
            const int right = std::max(left + 1, (x + 1) * surface.w / width);
            std::array<unsigned long, 4> sum{};
            for (int from = top; from < bottom; ++from) {
                const Uint32* source = rowOf(surface, from);
                for (int column = left; column < right; ++column) {
                    const unsigned long alpha = source[column] >> 24U;
                    sum[0] += alpha * ((source[column] >> 16U) & 0xFFU);
                    sum[1] += alpha * ((source[column] >> 8U) & 0xFFU);
                    sum[2] += alpha * (source[column] & 0xFFU);
                    sum[3] += alpha;
                }
            }
            const auto count = static_cast<unsigned long>(bottom - top) * static_cast<unsigned long>(right - left);
            const auto channel = [&](std::size_t index) { return sum[3] == 0 ? 0UL : sum[index] / sum[3]; };
            row[x] =
                static_cast<Uint32>(((sum[3] / count) << 24U) | (channel(0) << 16U) | (channel(1) << 8U) | channel(2));
        }
    }
    return small;
}

bool areOfTheMainFont(const std::vector<TextRun>& runs) {
    return std::ranges::all_of(runs, [](const TextRun& run) { return run.font == 0; });
}

// A centred line wider than the picture stands at its left edge in SDL_ttf 2.24, and reaches past it, by as much as on
// its right, in 2.20.
bool startsWideLinesAtTheEdge() {
    static const bool startsAtTheEdge = [] {
        const SDL_version* linked = TTF_Linked_Version();
        return SDL_VERSIONNUM(linked->major, linked->minor, linked->patch) >= SDL_VERSIONNUM(2, 24, 0);
    }();
    return startsAtTheEdge;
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
    searches_ = search == Search::System;
    if (searches_) {
        loadSystemFonts();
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
    const int measuredHeight = TTF_FontHeight(opened.get());
    const int size = std::max(1, static_cast<int>(std::lround(pixels_ * fit.scale)));
    if (TTF_SetFontSize(opened.get(), size) != 0) {
        return;
    }
    font.ofOneSize = size != kMeasuringPixels && TTF_FontHeight(opened.get()) == measuredHeight;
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

// Only the system gives a character asked to be an emoji: the fonts of the paths are fonts of text.
bool FontChain::provides(std::size_t font, char32_t character, Presentation presentation) {
    if (font < firstFound_ ? presentation == Presentation::Emoji || inAWordFace(character, presentation)
                           : !takes(font, character, presentation)) {
        return false;
    }
    TTF_Font* face = fontAt(font);
    return face && TTF_GlyphIsProvided32(face, character) != 0;
}

bool FontChain::inAWordFace(char32_t character, Presentation presentation) const {
    return !wordFaces_.empty() && presentation != Presentation::Emoji && wordFaces_.contains(character);
}

// A font of the system's draws the characters that the system gives it, and takes the next free place when the first
// of them comes. Where a text brings more fonts than the chain has free places, the characters of the last are drawn as
// boxes.
bool FontChain::takes(std::size_t font, char32_t character, Presentation presentation) {
    const FontFace* face =
        inAWordFace(character, presentation) ? wordFaces_.at(character) : systemFaceFor(character, presentation);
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

// Where the system gives the letters of one script several faces, as it may a word of Urdu, whose letters all but a few
// are in the font of Arabic that it prefers, they are drawn in one that has them all where there is one: letters of
// different faces are shaped apart, and do not join. So are Han letters that the main font has beside those that it
// lacks, so that a Chinese name is not of two designs.
std::vector<TextRun> FontChain::runsOf(std::string_view text) {
    if (searches_ && fonts_.size() < nextFound_ + kFreePlaces) {
        fonts_.resize(nextFound_ + kFreePlaces);
    }
    const auto provided = [this](std::size_t font, char32_t character, Presentation presentation) {
        return provides(font, character, presentation);
    };
    std::vector<TextRun> runs = backend::runsOf(text, fonts_.size(), provided);
    if (drawsWordsInOneFace(text, runs)) {
        runs = backend::runsOf(text, fonts_.size(), provided);
        wordFaces_.clear();
    }
    return runs;
}

// Sets the faces of the letters of each script that runs of the system's fonts draw in several, or in one beside the
// main font where the script is Han.
bool FontChain::drawsWordsInOneFace(std::string_view text, const std::vector<TextRun>& runs) {
    constexpr std::string_view kHan = "Hani";
    // Those that the system's fonts draw, each once.
    std::vector<std::string_view> scripts;
    for (const TextRun& run : runs) {
        const bool isNew = std::find(scripts.begin(), scripts.end(), run.script) == scripts.end();
        if (run.font >= firstFound_ && run.script != "Zzzz" && isNew) {
            scripts.emplace_back(run.script);
        }
    }
    for (const std::string_view script : scripts) {
        std::u32string letters;
        std::set<std::size_t> fonts;
        for (const TextRun& run : runs) {
            const bool inMain = run.font < firstFound_;
            if ((inMain && script == kHan) || (!inMain && run.script == script)) {
                const std::u32string of = shownCharacters(text.substr(run.begin, run.end - run.begin), script);
                letters += of;
                if (!of.empty()) {
                    fonts.insert(run.font);
                }
            }
        }
        const FontFace* face = fonts.size() > 1 ? systemFaceForAll(letters) : nullptr;
        for (const char32_t letter : face ? letters : std::u32string()) {
            wordFaces_.emplace(letter, face);
        }
    }
    return !wordFaces_.empty();
}

bool FontChain::isMainOnly(std::string_view text) {
    return !turns(text) && areOfTheMainFont(runsOf(text));
}

// The main font is never told a script, so that it draws as it does alone; it is told a direction only for a run that
// reads right to left, and set back before it draws a text alone.
TTF_Font& FontChain::shaped(const TextRun& run) {
    TTF_Font& font = *fontAt(run.font);
    if (run.font == 0) {
        if (run.rightToLeft || mainTurned_) {
            TTF_SetFontDirection(&font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            mainTurned_ = run.rightToLeft;
        }
        return font;
    }
    TTF_SetFontScriptName(&font, run.script.c_str());
    TTF_SetFontDirection(&font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return font;
}

TTF_Font* FontChain::plainMain() {
    if (mainTurned_) {
        TTF_SetFontDirection(main(), TTF_DIRECTION_LTR);
        mainTurned_ = false;
    }
    return main();
}

// A font of one size of pictures alone, as some of emoji are, draws at that size whatever it is asked: its pictures are
// made as small as the main font's line. Any other is drawn at the size that it was given.
double FontChain::shrinkOf(std::size_t index) {
    TTF_Font* font = fontAt(index);
    if (!font || !fonts_[index].ofOneSize) {
        return 1;
    }
    const int own = TTF_FontHeight(font);
    const int line = TTF_FontHeight(main());
    return own > line ? static_cast<double>(line) / own : 1;
}

// Measured as it would be drawn, without drawing: a font of one size is large to draw.
int FontChain::advanceOf(std::string_view text, const TextRun& run) {
    int advance = 0;
    TTF_SizeUTF8(&shaped(run), std::string(text.substr(run.begin, run.end - run.begin)).c_str(), &advance, nullptr);
    const double shrink = shrinkOf(run.font);
    return shrink != 1 ? static_cast<int>(std::lround(advance * shrink)) : advance;
}

// Those of a font of one size are kept, for they are large to draw and then shrink.
std::shared_ptr<const FontChain::Drawn> FontChain::drawnOf(const std::string& part, const TextRun& run) {
    const double shrink = shrinkOf(run.font);
    if (shrink != 1) {
        if (const auto kept = shrunkRuns_.find(std::tuple(run.font, run.rightToLeft, part));
            kept != shrunkRuns_.end()) {
            return kept->second;
        }
    }
    TTF_Font& font = shaped(run);
    auto drawn = std::make_shared<Drawn>();
    TTF_SizeUTF8(&font, part.c_str(), &drawn->advance, nullptr);
    drawn->surface.reset(TTF_RenderUTF8_Blended(&font, part.c_str(), kWhite));
    if (drawn->surface && drawn->surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        drawn->surface.reset(SDL_ConvertSurfaceFormat(drawn->surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    std::optional<Rows> rows = drawn->surface ? inkRows(*drawn->surface) : std::nullopt;
    if (rows) {
        drawn->baseline = baselineIn(*drawn->surface, *rows, font);
        if (shrink != 1) {
            drawn->surface = shrunk(*drawn->surface, shrink);
            rows = drawn->surface ? inkRows(*drawn->surface) : std::nullopt;
            drawn->baseline = static_cast<int>(std::lround(drawn->baseline * shrink));
        }
    }
    if (rows) {
        drawn->top = rows->first;
        drawn->bottom = rows->last + 1;
        // Letters of a script are drawn white; only what belongs to none, as emoji, may have colours.
        drawn->coloured = run.font != 0 && run.script == "Zzzz" && isColoured(*drawn->surface);
        if (drawn->coloured) {
            keepOffWhite(*drawn->surface);
        }
    } else {
        drawn->surface.reset();
    }
    if (shrink != 1) {
        drawn->advance = static_cast<int>(std::lround(drawn->advance * shrink));
        const SDL_Surface* picture = drawn->surface.get();
        const std::size_t pixels =
            picture ? static_cast<std::size_t>(picture->w) * static_cast<std::size_t>(picture->h) : 0;
        if (shrunkPixels_ + pixels > kMostShrunkPixels) {
            shrunkRuns_.clear();
            shrunkPixels_ = 0;
        }
        if (pixels <= kMostShrunkPixels) {
            shrunkRuns_.emplace(std::tuple(run.font, run.rightToLeft, part), drawn);
            shrunkPixels_ += pixels;
        }
    }
    return drawn;
}

// A line with nothing that reads right to left stands as it is written.
std::vector<TextRun> FontChain::laidOutRuns(std::string_view line, Direction paragraph) {
    if (paragraph != Direction::RightToLeft && !turns(line)) {
        return runsOf(line);
    }
    return laidOut(line, runsOf(line), paragraph);
}

int FontChain::widthOf(std::string_view text, const std::vector<TextRun>& runs) {
    int width = 0;
    for (const TextRun& run : runs) {
        width += advanceOf(text, run);
    }
    return width;
}

// Of what is drawn: a text ends at its first '\0'. Its runs are found once, as a line is measured at every start of
// it that its breaking tries.
int FontChain::widthOf(std::string_view line) {
    const std::string text(line.substr(0, line.find('\0')));
    const std::vector<TextRun> runs = runsOf(text);
    const bool turning = turns(text);
    if (!turning && areOfTheMainFont(runs)) {
        int width = 0;
        TTF_SizeUTF8(plainMain(), text.c_str(), &width, nullptr);
        return width;
    }
    return widthOf(text, turning ? laidOut(text, runs, Direction::Natural) : runs);
}

SurfaceHandle FontChain::line(const std::string& text, SDL_Color color, Direction paragraph) {
    const std::string shown = text.substr(0, text.find('\0'));
    if (paragraph != Direction::RightToLeft && isMainOnly(shown)) {
        return clipped(SurfaceHandle(TTF_RenderUTF8_Blended(plainMain(), shown.c_str(), color)), 1, 0);
    }
    return composed({{shown, paragraph}}, color, 0, false, 0);
}

Fitting FontChain::fittingOf(bool mainOnly) {
    if (mainOnly) {
        return [this](std::string_view part, int width) {
            int extent = 0;
            int count = 0;
            TTF_MeasureUTF8(plainMain(), std::string(part).c_str(), width, &extent, &count);
            return static_cast<std::size_t>(std::max(0, count));
        };
    }
    return [this](std::string_view part, int width) {
        return fittingByWidth(part, width, [this](std::string_view start) { return widthOf(start); });
    };
}

// Each line is laid out in the direction of the paragraph that it is part of.
std::vector<FontChain::Line> FontChain::shownLines(std::string_view text, const std::vector<BrokenLine>& broken) {
    std::vector<Line> lines;
    std::optional<std::size_t> paragraph;
    Direction direction = Direction::LeftToRight;
    for (const BrokenLine& line : broken) {
        const auto begin = static_cast<std::size_t>(line.text.data() - text.data());
        const std::size_t start = begin == 0 ? 0 : text.rfind('\n', begin - 1) + 1;
        if (paragraph != start) {
            paragraph = start;
            direction = directionOf(text.substr(start, text.find('\n', start) - start));
        }
        lines.push_back({std::string(line.shown), direction});
    }
    return lines;
}

std::vector<FontChain::Line> FontChain::lines(std::string_view text, int width) {
    const std::string_view shown = text.substr(0, text.find('\0'));
    return shownLines(shown, brokenLines(shown, width, fittingOf(isMainOnly(shown))));
}

SurfaceHandle FontChain::wrapped(const std::string& text, SDL_Color color, int width, bool centred, int height) {
    const std::string shown = text.substr(0, text.find('\0'));
    const bool mainOnly = isMainOnly(shown);
    if (mainOnly && width == 0 && shown.find('\n') == std::string::npos) {
        TTF_Font* main = plainMain();
        TTF_SetFontWrappedAlign(main, centred ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
        return clipped(SurfaceHandle(TTF_RenderUTF8_Blended_Wrapped(main, shown.c_str(), color, 0)), 1, height);
    }
    const std::vector<BrokenLine> broken = brokenLines(shown, width, fittingOf(mainOnly));
    if (mainOnly) {
        return drawnAsWrapped(shown, broken, color, width, centred);
    }
    const std::vector<Line> lines = shownLines(shown, broken);
    if (lines.empty()) {
        return nullptr;
    }
    return composed(lines, color, width, centred, height);
}

// As SDL_ttf draws its own wrapped lines: in a picture as wide as the box, but for a single line on the left, each line
// a line skip below the one before and centred by its width with the spaces that end it.
SurfaceHandle FontChain::drawnAsWrapped(const std::string& text, const std::vector<BrokenLine>& lines, SDL_Color color,
                                        int width, bool centred) {
    TTF_Font* main = plainMain();
    const auto widthOf = [main](std::string_view line) {
        int pixels = 0;
        TTF_SizeUTF8(main, std::string(line).c_str(), &pixels, nullptr);
        return pixels;
    };
    if (lines.empty() ||
        (width == 0 && std::ranges::all_of(lines, [](const BrokenLine& line) { return line.shown.empty(); }))) {
        return nullptr;
    }
    int whole = 0;
    int height = 0;
    TTF_SizeUTF8(main, text.c_str(), &whole, &height);
    int pictureWidth = width;
    if (width == 0) {
        pictureWidth = whole;
        if (lines.size() > 1) {
            pictureWidth = 1;
            for (const BrokenLine& line : lines) {
                pictureWidth = std::max(pictureWidth, widthOf(line.shown));
            }
        }
    } else if (lines.size() <= 1 && !centred) {
        pictureWidth = std::min(width, whole);
    }
    const int skip = TTF_FontLineSkip(main);
    const int pictureHeight = std::max(height, skip) + skip * static_cast<int>(lines.size() - 1);
    const SDL_Point size{std::min(pictureWidth, kMostSide), std::min(pictureHeight, kMostSide)};
    if (size.x <= 0 || size.y <= 0) {
        return nullptr;
    }
    SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) {
        return nullptr;
    }
    const Uint32 clear = (Uint32{color.r} << 16U) | (Uint32{color.g} << 8U) | color.b;
    for (int y = 0; y < size.y; ++y) {
        std::fill_n(rowOf(*picture, y), size.x, clear);
    }
    for (std::size_t index = 0; index < lines.size() && static_cast<int>(index) * skip < size.y; ++index) {
        if (lines[index].shown.empty()) {
            continue;
        }
        const SurfaceHandle line(TTF_RenderUTF8_Blended(main, std::string(lines[index].shown).c_str(), color));
        if (!line || line->format->format != SDL_PIXELFORMAT_ARGB8888) {
            continue;
        }
        const int centre = size.x / 2 - widthOf(lines[index].centred) / 2;
        const int left = centred ? (startsWideLinesAtTheEdge() ? std::max(0, centre) : centre) : 0;
        const int top = static_cast<int>(index) * skip;
        for (int y = 0; y < line->h && top + y < size.y; ++y) {
            const Uint32* from = rowOf(*line, y);
            Uint32* to = rowOf(*picture, top + y);
            for (int x = std::max(0, -left); x < line->w && left + x < size.x; ++x) {
                if ((from[x] >> 24U) > (to[left + x] >> 24U)) {
                    to[left + x] = from[x];
                }
            }
        }
    }
    return picture;
}

// Marks may reach beyond the lines by as much as a line's height in all, and within the height of a row that they
// stand in the middle of, and no further, so that a pile of them stays within its row.
int FontChain::mostReach(int block, int height) {
    const int half = TTF_FontHeight(main()) / 2;
    return height > 0 ? std::clamp((height - block) / 2, 0, half) : half;
}

SurfaceHandle FontChain::clipped(SurfaceHandle surface, int lines, int height) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        return surface;
    }
    const int block = (lines - 1) * TTF_FontLineSkip(main()) + TTF_FontHeight(main());
    const int reach = mostReach(block, height);
    if (surface->h <= block + 2 * reach) {
        return surface;
    }
    const std::optional<Rows> ink = inkRows(*surface);
    if (!ink) {
        return surface;
    }
    const int above = baselineIn(*surface, *ink, *main()) - TTF_FontAscent(main());
    const int first = above - std::min(above, reach);
    const int last = std::min(surface->h, above + block + reach);
    SurfaceHandle kept(SDL_CreateRGBSurfaceWithFormat(0, surface->w, last - first, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!kept) {
        return surface;
    }
    for (int y = first; y < last; ++y) {
        std::copy_n(rowOf(*surface, y), surface->w, rowOf(*kept, y - first));
    }
    return kept;
}

SurfaceHandle FontChain::composed(const std::vector<Line>& lines, SDL_Color color, int width, bool centred,
                                  int height) {
    struct Piece {
        std::shared_ptr<const Drawn> drawn;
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
        const std::string& line = lines[index].text;
        int left = 0;
        for (const TextRun& run : laidOutRuns(line, lines[index].direction)) {
            if (left >= kMostSide) {
                break;
            }
            std::shared_ptr<const Drawn> drawn = drawnOf(line.substr(run.begin, run.end - run.begin), run);
            if (drawn->surface) {
                const int top = static_cast<int>(index) * skip + ascent + fonts_[run.font].drop - drawn->baseline;
                ink = {.bottom = std::max(ink.bottom, top + drawn->bottom), .top = std::min(ink.top, top + drawn->top)};
                pieces.push_back({.drawn = drawn, .at = {left, top}, .line = index});
            }
            const int advance = drawn->advance;
            left += advance;
        }
        lineWidths.push_back(left);
    }
    plainMain();

    const int widest = lineWidths.empty() ? 0 : *std::ranges::max_element(lineWidths);
    const int reach = std::min(std::max({0, -ink.top, ink.bottom - block}), mostReach(block, height));
    const SDL_Point size{std::min(lines.size() > 1 ? std::max(widest, width) : widest, kMostSide),
                         std::min(block + 2 * reach, kMostSide)};
    if (widest <= 0 || pieces.empty()) {
        return nullptr;
    }
    const auto pixels = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    Canvas canvas{.size = size, .coverage = std::vector<Uint8>(pixels), .colours = {}};
    if (std::ranges::any_of(pieces, [](const Piece& piece) { return piece.drawn->coloured; })) {
        canvas.colours.resize(3 * pixels);
    }
    for (const Piece& piece : pieces) {
        const int indent = centred ? (size.x - lineWidths[piece.line]) / 2 : 0;
        cover(canvas, *piece.drawn->surface, {piece.at.x + indent, piece.at.y + reach}, piece.drawn->top,
              piece.drawn->bottom);
    }
    return pictureOf(canvas, color);
}

}  // namespace backend
