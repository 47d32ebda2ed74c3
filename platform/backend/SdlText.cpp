/*
 * Draws strings as images through SDL_ttf. A call to rasterize() finds the font chain for the
 * style's font and pixel size, has it wrap and draw the text in white, and copies the surface into
 * an image with even sides. Chains are built on first use and then kept in a map for as long as
 * the rasteriser lives. Each chain tries the style's font first and then the fallbacks given at
 * construction.
 */
#include "backend/SdlText.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "backend/FontChain.h"
#include "backend/FontFinder.h"
#include "backend/Pictures.h"
#include "backend/Sdl.h"
#include "engine/device/Device.h"
#include "engine/resources/Assets.h"
#include "text/Characters.h"

namespace backend {
namespace {

using engine::Image;

// Names and messages come from outside, and nothing longer could be read on the screen.
constexpr std::size_t kMostBytes = 1024;
constexpr SDL_Color kWhite{255, 255, 255, 255};

// Even sides are whole points, so that a label centred on a point stays sharp. Letters are white, and an emoji keeps
// its colours.
Image fitted(const Image& text) {
    // An odd side gains one pixel, so 15 becomes 16 while 16 stays. The cap can make a side
    // shorter than the text, which is why the loops below stop at the smaller of the two.
    const auto side = [](int pixels) { return std::min(pixels + pixels % 2, Image::kMaxSide); };
    Image image(side(text.width), side(text.height), {255, 255, 255, 0});
    for (int y = 0; y < std::min(text.height, image.height); ++y) {
        for (int x = 0; x < std::min(text.width, image.width); ++x) {
            // Clear pixels keep the clear white of the new image, so that smoothing at a letter's
            // edge mixes in no other colour.
            if (text.at(x, y).a != 0) {
                image.at(x, y) = text.at(x, y);
            }
        }
    }
    return image;
}

class SdlText final : public engine::TextRasterizer {
public:
    SdlText(std::vector<std::string> fallbacks, FontChain::Search search)
        : fallbacks_(std::move(fallbacks)), search_(search) {
        TTF_Init();
    }
    ~SdlText() override {
        // The fonts have to close while SDL_ttf is still running. Left to the member's own
        // destruction, they would close after TTF_Quit().
        fonts_.clear();
        TTF_Quit();
    }

    Image rasterize(const std::string& text, const engine::TextStyle& style) override {
        FontChain& fonts = font(style);
        if (!fonts.main() || text.empty()) {
            return {};
        }
        const bool centred = style.align == engine::TextAlign::Centre;
        const auto wrapWidth = static_cast<int>(style.box.width * engine::kPixelsPerPoint);
        const auto rowHeight = static_cast<int>(style.box.height * engine::kPixelsPerPoint);
        const SurfaceHandle surface =
            fonts.wrapped(std::string(text::startWithin(text, kMostBytes)), kWhite, wrapWidth, centred, rowHeight);
        return fitted(imageOf(surface.get()));
    }

private:
    FontChain& font(const engine::TextStyle& style) {
        // The fraction is dropped, so styles that come to 24.2 and 24.9 pixels share one chain at
        // 24.
        const int pixels = static_cast<int>(style.size * engine::kPixelsPerPoint);
        const auto key = std::pair(style.font, pixels);
        auto entry = fonts_.find(key);
        if (entry == fonts_.end()) {
            std::vector<std::string> paths{style.font.empty() ? ARVENDAL_SYSTEM_FONT
                                                              : engine::device().assetDirectory + style.font};
            paths.insert(paths.end(), fallbacks_.begin(), fallbacks_.end());
            // A game's font is one of its assets; the others are the system's.
            auto broken = [asset = style.font.empty() ? std::string() : paths.front()](const std::string& path) {
                path == asset ? engine::reportBrokenAsset(path) : reportSystemFont(path);
            };
            // The chain is built in place, and a map's entries never move, so the reference
            // answered below stays valid when other styles add theirs.
            entry = fonts_.try_emplace(key, std::move(paths), pixels, std::move(broken), search_).first;
            if (TTF_Font* main = entry->second.main()) {
                TTF_SetFontHinting(main, TTF_HINTING_LIGHT);
            }
        }
        return entry->second;
    }

    std::vector<std::string> fallbacks_;
    FontChain::Search search_;
    std::map<std::pair<std::string, int>, FontChain> fonts_;
};

}  // namespace

const std::vector<std::string>& fallbackFonts() {
    static const std::vector<std::string> fonts{ARVENDAL_FALLBACK_FONTS};
    return fonts;
}

std::vector<std::string> systemFonts() {
    std::vector<std::string> fonts{ARVENDAL_SYSTEM_FONT};
    fonts.insert(fonts.end(), fallbackFonts().begin(), fallbackFonts().end());
    return fonts;
}

std::unique_ptr<engine::TextRasterizer> makeTextRasterizer(std::vector<std::string> fallbacks,
                                                           FontChain::Search search) {
    return std::make_unique<SdlText>(std::move(fallbacks), search);
}

}  // namespace backend
