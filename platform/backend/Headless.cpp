/*
 * Runs the engine without a visible window. One function fills the engine's shared device with an
 * image decoder, a text rasterizer and two folders. Separately, a camera renders draw lists to a
 * hidden window and reads the pixels back.
 */
#include "backend/Headless.h"

#include <stdexcept>

#include "backend/Pictures.h"
#include "backend/SdlRenderer.h"
#include "backend/SdlText.h"
#include "engine/device/Device.h"

namespace backend {
namespace {

std::string withSeparator(const std::string& directory) {
    return directory.ends_with('/') ? directory : directory + '/';
}

WindowHandle hiddenWindow(engine::Size screen) {
    WindowHandle window(SDL_CreateWindow("", 0, 0, static_cast<int>(screen.width * engine::kPixelsPerPoint),
                                         static_cast<int>(screen.height * engine::kPixelsPerPoint), SDL_WINDOW_HIDDEN));
    if (!window) {
        throw std::runtime_error(std::string("cannot draw off screen: ") + SDL_GetError());
    }
    return window;
}

}  // namespace

void installHeadlessDevice(const std::string& assetDirectory, const std::string& writableDirectory) {
    engine::Device& device = engine::device();
    device.images = std::make_unique<SdlImageDecoder>();
    device.text = makeTextRasterizer();
    device.assetDirectory = withSeparator(assetDirectory);
    device.writableDirectory = withSeparator(writableDirectory);
}

struct Camera::Parts {
    explicit Parts(engine::Size screen) : window(hiddenWindow(screen)), renderer(*window) {}

    // Members are built in this order and destroyed in reverse: the window needs video started,
    // and the renderer needs the window.
    Subsystem video{SDL_INIT_VIDEO};
    WindowHandle window;
    SdlRenderer renderer;
};

Camera::Camera(engine::Size screen, Kind kind) {
    // Set before the parts are built, as starting video is what reads it; the override priority
    // outranks an SDL_VIDEODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kind == Kind::OpenGl ? "offscreen" : "dummy", SDL_HINT_OVERRIDE);
    parts_ = std::make_unique<Parts>(screen);
}

// Defaulted here, where Parts is complete, as the unique_ptr must be able to delete it.
Camera::~Camera() = default;

engine::Image Camera::shoot(const engine::DrawList& list) {
    parts_->renderer.render(list);
    return parts_->renderer.readPixels();
}

}  // namespace backend
