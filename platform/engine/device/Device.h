#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/device/Audio.h"
#include "engine/device/Clock.h"
#include "engine/device/ImageDecoder.h"
#include "engine/device/TextRasterizer.h"

namespace engine {

// What the engine needs of the machine it runs on. A backend fills it in before the application starts.
struct Device {
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    std::unique_ptr<Audio> audio = std::make_unique<Audio>();
    std::shared_ptr<const ImageDecoder> images;  // Shared with the threads that are decoding.
    std::unique_ptr<TextRasterizer> text;
    // Starts text input for a field at that place on the screen, or stops it.
    std::function<void(std::optional<Rect>)> setTextInput = [](std::optional<Rect>) {};

    // Both end in a separator.
    std::string assetDirectory;
    std::string writableDirectory;

    std::string language = "en";
};

Device& device();

}  // namespace engine
