#pragma once

#include <string>

#include "engine/device/ImageDecoder.h"

struct SDL_Surface;

namespace backend {

class SdlImageDecoder final : public engine::ImageDecoder {
public:
    SdlImageDecoder();

    engine::Image decode(std::string_view bytes, engine::ImageFormat format) const override;
    engine::PixelSize measure(std::string_view bytes, engine::ImageFormat format) const override;
};

// Empty for a null surface.
engine::Image imageOf(SDL_Surface* surface);

bool writePng(const engine::Image& image, const std::string& path);

}  // namespace backend
