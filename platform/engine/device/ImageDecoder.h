#pragma once

#include <string_view>

#include "engine/core/Image.h"

namespace engine {

enum class ImageFormat { Png, Jpeg };

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    // Empty when the bytes are not a sound picture of that format.
    virtual Image decode(std::string_view bytes, ImageFormat format) const = 0;
};

}  // namespace engine
