#pragma once

#include <string_view>

#include "engine/graphics/Texture.h"

// A picture decoded from memory.
class Image2 final : public engine::Image {
public:
    enum class Format { Jpeg, Png, Raw, BySignature };

    // Null unless the bytes are a sound PNG or JPEG picture.
    static engine::Ref<engine::Texture> textureFrom(std::string_view bytes);

    // The last three describe raw pixels, which are RGBA at 8 bits per component. Encoded pictures describe themselves.
    bool initWithImageData(std::string_view bytes, Format format = Format::BySignature, int columns = 0, int rows = 0,
                           int bitsPerComponent = 8);
};
