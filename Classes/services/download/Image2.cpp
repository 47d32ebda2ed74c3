/*
 * Turns bytes in memory into pictures, picking the decoder by signature, and shrinks them if a fit
 * asks for it. Failure travels as an empty image, which textureFrom turns into a null texture.
 * fitted is handed its decoder, while textureFrom and initWithImageData take the device's.
 */
#include "services/download/Image2.h"

#include <cstring>
#include <utility>

#include "engine/device/Device.h"

using namespace engine;

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

bool hasSignature(std::string_view bytes, std::string_view signature) {
    // Strictly longer, so a signature with nothing after it is not taken for a picture.
    return bytes.size() > signature.size() && bytes.starts_with(signature);
}

Image fromRawPixels(std::string_view bytes, int columns, int rows, int bitsPerComponent) {
    const auto fits = [](int side) { return side > 0 && side <= Image::kMaxSide; };
    // The sides are checked before they are multiplied. At four bytes a pixel, 2 by 3 pixels need
    // 24 bytes, and surplus bytes are ignored.
    if (bitsPerComponent != 8 || !fits(columns) || !fits(rows) || bytes.size() < sizeof(Color) * columns * rows) {
        return {};
    }
    Image image(columns, rows);
    std::memcpy(image.pixels.data(), bytes.data(), sizeof(Color) * image.pixels.size());
    return image;
}

Image decoded(std::string_view bytes, const ImageDecoder& decoder, Image2::Format format, int columns, int rows,
              int bitsPerComponent) {
    const auto is = [&](Image2::Format encoding, std::string_view signature) {
        // A named format must match the signature too: JPEG bytes announced as PNG give an empty
        // image.
        return (format == encoding || format == Image2::Format::BySignature) && hasSignature(bytes, signature);
    };
    if (format == Image2::Format::Raw) {
        return fromRawPixels(bytes, columns, rows, bitsPerComponent);
    }
    if (is(Image2::Format::Png, kPngSignature)) {
        return decoder.decode(bytes, ImageFormat::Png);
    }
    if (is(Image2::Format::Jpeg, kJpegSignature)) {
        return decoder.decode(bytes, ImageFormat::Jpeg);
    }
    return {};
}

}  // namespace

// Shrunk once, here, a picture costs no more than its place on the screen, whatever size it was sent at.
Image Image2::fitted(std::string_view bytes, const ImageDecoder& decoder, const Fit& fit) {
    Image image = decoded(bytes, decoder, Format::BySignature, 0, 0, 8);
    if (image.empty() || !fit) {
        return image;
    }
    const PixelSize kept = fit({image.width, image.height});
    if (kept.width < image.width || kept.height < image.height) {
        return shrunk(image, kept);
    }
    return image;
}

Ref<Texture> Image2::textureFrom(std::string_view bytes, const Fit& fit) {
    Image image = fitted(bytes, *device().images, fit);
    if (image.empty()) {
        return {};
    }
    return Ref<Texture>::make(std::move(image));
}

bool Image2::initWithImageData(std::string_view bytes, Format format, int columns, int rows, int bitsPerComponent) {
    // Replaces the whole picture, so a failed call also drops the one held before.
    static_cast<Image&>(*this) = decoded(bytes, *device().images, format, columns, rows, bitsPerComponent);
    return !empty();
}
