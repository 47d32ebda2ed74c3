#include "backend/FailureBox.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

#include <SDL_ttf.h>

#include "backend/FontChain.h"
#include "backend/Sdl.h"
#include "backend/SdlText.h"

namespace backend {
namespace {

using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

// Told apart from the game's window by its class, by the player's desktop as by a test.
constexpr const char* kWindowClass = "arvendal-failure";

// In pixels. The widest box leaves room on a screen 1280 wide, and the button takes a finger.
constexpr int kFontPixels = 18;
constexpr int kLeading = 4;
constexpr int kMostWidth = 1200;
constexpr int kLeastTextWidth = 320;
constexpr int kMargin = 28;
constexpr int kBand = 6;
constexpr int kGapAboveButton = 22;
constexpr SDL_Point kButton{120, 40};
constexpr int kLabelMargin = 16;
constexpr int kGapBetweenButtons = 16;
constexpr int kLip = 4;
// All but the lines: the band, the margins and the button.
constexpr int kFrame = kBand + 2 * kMargin + kGapAboveButton + kButton.y + kLip;

// The game's dialogs: dark, with white text and a sunny button.
constexpr SDL_Color kNavy{0x1B, 0x2F, 0x4E, 0xFF};
constexpr SDL_Color kSky{0x5B, 0xC0, 0xF0, 0xFF};
constexpr SDL_Color kSun{0xFF, 0xC9, 0x3C, 0xFF};
constexpr SDL_Color kSunShade{0xC9, 0x93, 0x1C, 0xFF};
constexpr SDL_Color kSkyShade{0x2E, 0x8C, 0xC0, 0xFF};
constexpr SDL_Color kWhite{0xFF, 0xFF, 0xFF, 0xFF};

// SDL_ttf counts its users, so the game's own text may come and go around this.
class FontLibrary final {
public:
    FontLibrary() : running_(TTF_Init() == 0) {}
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() {
        if (running_) {
            TTF_Quit();
        }
    }

    bool isRunning() const { return running_; }

private:
    bool running_;
};

// The class goes by the environment, which SDL reads as its video starts or as a window opens.
class WindowClass final {
public:
    explicit WindowClass(const char* name) {
        for (Variable& each : variables_) {
            if (const char* value = std::getenv(each.name)) {
                each.before = value;
            }
            setenv(each.name, name, 1);
        }
    }
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;
    ~WindowClass() {
        for (const Variable& each : variables_) {
            if (each.before) {
                setenv(each.name, each.before->c_str(), 1);
            } else {
                unsetenv(each.name);
            }
        }
    }

private:
    struct Variable {
        const char* name;
        std::optional<std::string> before;
    };

    std::array<Variable, 2> variables_{Variable{"SDL_VIDEO_X11_WMCLASS", {}},
                                       Variable{"SDL_VIDEO_WAYLAND_WMCLASS", {}}};
};

class Box final {
public:
    Box(FontChain& fonts, const std::string& title, const std::string& line, const std::vector<std::string>& buttons,
        const SDL_Rect& usable)
        : fonts_(fonts) {
        const int lineSkip = TTF_FontLineSkip(fonts.main()) + kLeading;
        const std::vector<FontChain::Line> lines = fitted(line, usable, lineSkip);
        int textWidth = 0;
        for (const FontChain::Line& each : lines) {
            textWidth = std::max(textWidth, widthOf(each.text));
        }
        std::vector<int> buttonWidths;
        int rowWidth = -kGapBetweenButtons;
        for (const std::string& each : buttons) {
            buttonWidths.push_back(std::max(kButton.x, widthOf(each) + 2 * kLabelMargin));
            rowWidth += buttonWidths.back() + kGapBetweenButtons;
        }
        const SDL_Point size{std::max({textWidth, rowWidth, kLeastTextWidth}) + 2 * kMargin,
                             kFrame + static_cast<int>(lines.size()) * lineSkip};
        if (!open(title, size, usable)) {
            return;
        }
        // A short text stands in the middle of the box; the lines of a paragraph that reads from the right start at
        // the right. The picture of a line with letters that reach beyond it is as much taller above as below.
        const int left = (size.x - textWidth) / 2;
        for (const FontChain::Line& each : lines) {
            const int top = kBand + kMargin + static_cast<int>(lines_.size()) * lineSkip;
            lines_.push_back(text(each.text, kWhite, each.direction));
            Text& shown = lines_.back();
            shown.place.x = each.direction == Direction::RightToLeft ? left + textWidth - shown.place.w : left;
            shown.place.y = top - std::max(0, shown.place.h - TTF_FontHeight(fonts.main())) / 2;
        }
        int buttonLeft = (size.x - rowWidth) / 2;
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            const SDL_Rect place{buttonLeft, size.y - kMargin - kLip - kButton.y, buttonWidths[index], kButton.y};
            buttonLeft += place.w + kGapBetweenButtons;
            Text label = text(buttons[index], kNavy);
            label.place.x = place.x + (place.w - label.place.w) / 2;
            label.place.y = place.y + (place.h - label.place.h) / 2;
            buttons_.push_back({place, std::move(label)});
        }
    }

    bool isOpen() const { return renderer_ != nullptr; }

    // The first button is the one that Return chooses; the last is the one that closing the box chooses.
    std::size_t choice() {
        SDL_ShowWindow(window_.get());
        SDL_RaiseWindow(window_.get());
        SDL_Event event;
        std::optional<std::size_t> chosen;
        do {
            draw();
        } while (SDL_WaitEvent(&event) != 0 && !(chosen = choiceIn(event)));
        return chosen.value_or(buttons_.size() - 1);
    }

private:
    struct Text {
        SDL_Rect place;
        TextureHandle texture;
    };

    struct Button {
        SDL_Rect place;
        Text label;
    };

    // Wrapped to the widest box that the screen allows. What does not fit its height has been printed with the rest.
    std::vector<FontChain::Line> fitted(const std::string& line, const SDL_Rect& usable, int lineSkip) const {
        const int width = std::min(kMostWidth, usable.w - 2 * kMargin) - 2 * kMargin;
        std::vector<FontChain::Line> lines = fonts_.lines(line, width);
        lines.resize(std::min<std::size_t>(lines.size(), std::max(1, (usable.h - kFrame) / lineSkip)));
        return lines;
    }

    // In the middle of the screen's usable part.
    bool open(const std::string& title, SDL_Point size, const SDL_Rect& usable) {
        window_.reset(SDL_CreateWindow(title.c_str(), usable.x + (usable.w - size.x) / 2,
                                       usable.y + (usable.h - size.y) / 2, size.x, size.y, SDL_WINDOW_HIDDEN));
        if (window_) {
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        }
        return isOpen();
    }

    int widthOf(std::string_view text) const { return fonts_.widthOf(text); }

    // Placed at the top left; the caller moves it.
    Text text(const std::string& line, SDL_Color color, Direction direction = Direction::Natural) const {
        const SurfaceHandle surface = fonts_.line(line, color, direction);
        if (!surface) {
            return {};
        }
        return {.place = {0, 0, surface->w, surface->h},
                .texture = TextureHandle(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()))};
    }

    std::optional<std::size_t> choiceIn(const SDL_Event& event) const {
        constexpr std::size_t kFirst = 0;
        const std::size_t last = buttons_.size() - 1;
        switch (event.type) {
            case SDL_QUIT:
                return kFirst;
            case SDL_WINDOWEVENT:
                return event.window.event == SDL_WINDOWEVENT_CLOSE ? std::optional(kFirst) : std::nullopt;
            // On the release, as the button, so that the whole stroke goes to the box and none of it to what lies
            // below.
            case SDL_KEYUP:
                switch (event.key.keysym.sym) {
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                    case SDLK_SPACE:
                    case SDLK_ESCAPE:
                        return kFirst;
                    default:
                        return std::nullopt;
                }
            case SDL_MOUSEBUTTONUP: {
                const SDL_Point point{event.button.x, event.button.y};
                for (std::size_t index = 0; event.button.button == SDL_BUTTON_LEFT && index <= last; ++index) {
                    if (SDL_PointInRect(&point, &buttons_[index].place) == SDL_TRUE) {
                        return index;
                    }
                }
                return std::nullopt;
            }
            default:
                return std::nullopt;
        }
    }

    void draw() {
        fill(kNavy, nullptr);
        int width = 0;
        SDL_GetWindowSize(window_.get(), &width, nullptr);
        const SDL_Rect band{0, 0, width, kBand};
        fill(kSky, &band);
        // The one that Return chooses is sunny, the others sky blue.
        for (const Button& each : buttons_) {
            const bool isDefault = &each == &buttons_.front();
            const SDL_Rect lip{each.place.x, each.place.y + kLip, each.place.w, each.place.h};
            fill(isDefault ? kSunShade : kSkyShade, &lip);
            fill(isDefault ? kSun : kSky, &each.place);
            SDL_RenderCopy(renderer_.get(), each.label.texture.get(), nullptr, &each.label.place);
        }
        for (const Text& each : lines_) {
            SDL_RenderCopy(renderer_.get(), each.texture.get(), nullptr, &each.place);
        }
        SDL_RenderPresent(renderer_.get());
    }

    void fill(SDL_Color color, const SDL_Rect* area) {
        SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_.get(), area);
    }

    FontChain& fonts_;
    WindowHandle window_;
    RendererHandle renderer_;
    std::vector<Text> lines_;
    std::vector<Button> buttons_;
};

}  // namespace

std::optional<std::size_t> askInABox(const std::string& title, const std::string& line,
                                     const std::vector<std::string>& buttons) {
    chooseVideoDrivers();
    const WindowClass named(kWindowClass);
    const Subsystem video(SDL_INIT_VIDEO);
    const std::string_view driver = video.isRunning() ? SDL_GetCurrentVideoDriver() : "";
    // These drivers draw where no one looks, and no one would close the box.
    if (driver.empty() || driver == "dummy" || driver == "offscreen" || buttons.empty()) {
        return std::nullopt;
    }
    const FontLibrary fonts;
    if (!fonts.isRunning()) {
        return std::nullopt;
    }
    FontChain chain(systemFonts(), kFontPixels);
    SDL_Rect usable{};
    if (!chain.main() || SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return std::nullopt;
    }
    Box box(chain, title, line, buttons, usable);
    return box.isOpen() ? std::optional(box.choice()) : std::nullopt;
}

void showFailure(const std::string& title, const std::string& line) {
    std::ignore = askInABox(title, line, {"OK"});
}

}  // namespace backend
