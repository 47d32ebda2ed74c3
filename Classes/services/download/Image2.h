#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/device/ImageDecoder.h"
#include "engine/graphics/Texture.h"

// A picture decoded from memory.
class Image2 final : public engine::Image {
public:
    enum class Format : std::uint8_t { Jpeg, Png, Raw, BySignature };

    // Answers the size at which a picture decoded at this size is kept, no larger than that. It may be called on any
    // thread, so it reads nothing that the game changes.
    using Fit = std::function<engine::PixelSize(engine::PixelSize decoded)>;

    // Null unless the bytes are a sound PNG or JPEG picture. Without a fit it is kept as it comes.
    static engine::Ref<engine::Texture> textureFrom(std::string_view bytes, const Fit& fit = {});
    // The same picture before it becomes a texture, empty instead of null. Any thread may call it.
    static engine::Image fitted(std::string_view bytes, const engine::ImageDecoder& decoder, const Fit& fit = {});

    // The last three describe raw pixels, which are RGBA at 8 bits per component. Encoded pictures describe themselves.
    bool initWithImageData(std::string_view bytes, Format format = Format::BySignature, int columns = 0, int rows = 0,
                           int bitsPerComponent = 8);
};
