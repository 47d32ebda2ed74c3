#include "services/download/Image2.h"

#include <cstring>

#include "engine/device/Device.h"

using namespace engine;

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

bool hasSignature(std::string_view bytes, std::string_view signature) {
    return bytes.size() > signature.size() && bytes.starts_with(signature);
}

Image fromRawPixels(std::string_view bytes, int columns, int rows, int bitsPerComponent) {
    const auto fits = [](int side) { return side > 0 && side <= Image::kMaxSide; };
    if (bitsPerComponent != 8 || !fits(columns) || !fits(rows) || bytes.size() < sizeof(Color) * columns * rows) {
        return {};
    }
    Image image(columns, rows);
    std::memcpy(image.pixels.data(), bytes.data(), sizeof(Color) * image.pixels.size());
    return image;
}

}  // namespace

// Shrunk once, here, a picture costs no more than its place on the screen, whatever size it was sent at.
Ref<Texture> Image2::textureFrom(std::string_view bytes, const Fit& fit) {
    Image2 image;
    if (!image.initWithImageData(bytes)) {
        return {};
    }
    const PixelSize kept = fit ? fit({image.width, image.height}) : PixelSize{image.width, image.height};
    if (kept.width < image.width || kept.height < image.height) {
        return Ref<Texture>::make(shrunk(image, kept));
    }
    return Ref<Texture>::make(std::move(image));
}

bool Image2::initWithImageData(std::string_view bytes, Format format, int columns, int rows, int bitsPerComponent) {
    const auto is = [&](Format encoding, std::string_view signature) {
        return (format == encoding || format == Format::BySignature) && hasSignature(bytes, signature);
    };
    Image& image = *this;
    if (format == Format::Raw) {
        image = fromRawPixels(bytes, columns, rows, bitsPerComponent);
    } else if (is(Format::Png, kPngSignature)) {
        image = device().images->decode(bytes, ImageFormat::Png);
    } else if (is(Format::Jpeg, kJpegSignature)) {
        image = device().images->decode(bytes, ImageFormat::Jpeg);
    } else {
        image = {};
    }
    return !empty();
}
