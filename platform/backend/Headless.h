#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/DrawList.h"

namespace backend {

// Gives the engine pictures, text and its two folders: enough to run frames with no window and no sound.
void installHeadlessDevice(const std::string& assetDirectory, const std::string& writableDirectory);

// Draws with the real renderer and no display, and hands back the pixels.
class Camera final {
public:
    // OpenGL draws as the window does. The software renderer needs no driver, but scales coarsely.
    enum class Kind : std::uint8_t { OpenGl, Software };

    Camera(engine::Size screen, Kind kind);
    ~Camera();

    engine::Image shoot(const engine::DrawList& list);

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace backend
