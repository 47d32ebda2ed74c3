#pragma once

#include <cstddef>
#include <string>

#include "engine/device/ImageDecoder.h"

struct SDL_Surface;

namespace backend {

class SdlImageDecoder final : public engine::ImageDecoder {
public:
    // Each scan of a progressive JPEG costs a pass over a whole plane of the picture, milliseconds at the largest
    // size, however few its bytes. libjpeg's own script has ten and encoders that tune theirs not many more, so a file
    // with more than this is refused before any of it is decoded.
    static constexpr std::size_t kMostScans = 100;

    SdlImageDecoder();

    engine::Image decode(std::string_view bytes, engine::ImageFormat format) const override;
    engine::PixelSize measure(std::string_view bytes, engine::ImageFormat format) const override;
};

// Empty for a null surface.
engine::Image imageOf(SDL_Surface* surface);

bool writePng(const engine::Image& image, const std::string& path);

}  // namespace backend
