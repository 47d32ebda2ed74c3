#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Image.h"

namespace engine {

enum class ImageFormat : std::uint8_t { Png, Jpeg };

// Any thread may use it.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    // Empty when the bytes are not a sound picture of that format.
    virtual Image decode(std::string_view bytes, ImageFormat format) const = 0;
    // The size that a picture's header claims; zero when that cannot be told, or would be refused.
    virtual PixelSize measure(std::string_view /*bytes*/, ImageFormat /*format*/) const { return {}; }
};

}  // namespace engine
