#include "backend/SdlText.h"

#include <algorithm>
#include <map>

#include <SDL_ttf.h>

#include "backend/Pictures.h"
#include "backend/Sdl.h"
#include "engine/device/Device.h"
#include "engine/resources/Assets.h"

namespace backend {
namespace {

using engine::Image;

// Names and messages come from outside, and nothing longer could be read on the screen.
constexpr std::size_t kMostBytes = 1024;

// Even sides are whole points, so that a label centred on a point stays sharp.
Image fitted(const Image& text) {
    const auto side = [](int pixels) { return std::min(pixels + pixels % 2, Image::kMaxSide); };
    Image image(side(text.width), side(text.height), {255, 255, 255, 0});
    for (int y = 0; y < std::min(text.height, image.height); ++y) {
        for (int x = 0; x < std::min(text.width, image.width); ++x) {
            image.at(x, y).a = text.at(x, y).a;
        }
    }
    return image;
}

class SdlText final : public engine::TextRasterizer {
public:
    SdlText() { TTF_Init(); }
    ~SdlText() override {
        fonts_.clear();
        TTF_Quit();
    }

    Image rasterize(const std::string& text, const engine::TextStyle& style) override {
        TTF_Font* face = font(style);
        if (!face || text.empty()) {
            return {};
        }
        const bool centred = style.align == engine::TextAlign::Centre;
        TTF_SetFontWrappedAlign(face, centred ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
        const auto wrapWidth = static_cast<Uint32>(style.box.width * engine::kPixelsPerPoint);
        const SurfaceHandle surface(
            TTF_RenderUTF8_Blended_Wrapped(face, text.substr(0, kMostBytes).c_str(), {255, 255, 255, 255}, wrapWidth));
        return fitted(imageOf(surface.get()));
    }

private:
    TTF_Font* font(const engine::TextStyle& style) {
        const int pixels = static_cast<int>(style.size * engine::kPixelsPerPoint);
        auto [entry, isNew] = fonts_.try_emplace({style.font, pixels});
        if (isNew) {
            const std::string path =
                style.font.empty() ? ARVENDAL_SYSTEM_FONT : engine::device().assetDirectory + style.font;
            entry->second.reset(TTF_OpenFont(path.c_str(), pixels));
            if (entry->second) {
                TTF_SetFontHinting(entry->second.get(), TTF_HINTING_LIGHT);
            } else {
                engine::reportBrokenAsset(path);
            }
        }
        return entry->second.get();
    }

    std::map<std::pair<std::string, int>, Handle<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace

std::unique_ptr<engine::TextRasterizer> makeTextRasterizer() {
    return std::make_unique<SdlText>();
}

}  // namespace backend
