#include "backend/Pictures.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>

#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include "backend/Sdl.h"

namespace backend {
namespace {

using engine::Image;

struct ClaimedSize {
    std::uint32_t width;
    std::uint32_t height;
};

// A big-endian number; bytes beyond the end count as zero.
std::uint32_t number(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
        value = value << 8U | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U);
    }
    return value;
}

// A file that is cut short is refused before memory is spent on it.
bool pngIsComplete(std::string_view bytes) {
    constexpr std::size_t kChunkFrame = 12;  // Length, name and checksum.
    for (std::size_t at = 8; at + kChunkFrame <= bytes.size(); at += kChunkFrame + number(bytes, at, 4)) {
        if (bytes.substr(at + 4, 4) == "IEND") {
            return true;
        }
    }
    return false;
}

std::optional<ClaimedSize> pngSize(std::string_view bytes) {
    if (!pngIsComplete(bytes) || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return ClaimedSize{number(bytes, 16, 4), number(bytes, 20, 4)};
}

// Walks the segments to the frame header. Anything irregular on the way refuses the file, since the decoder might read
// it differently and find another size.
std::optional<ClaimedSize> jpegSize(std::string_view bytes) {
    for (std::size_t at = 2; number(bytes, at, 1) == 0xFF; at += 2 + number(bytes, at + 2, 2)) {
        const std::uint32_t marker = number(bytes, at + 1, 1);
        const bool isTable = marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDD;
        const bool isNote = (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
        if (!isTable && !isNote) {
            const bool isFrame = marker >= 0xC0 && marker <= 0xCF;
            return isFrame ? std::optional(ClaimedSize{number(bytes, at + 7, 2), number(bytes, at + 5, 2)})
                           : std::nullopt;
        }
    }
    return std::nullopt;
}

// Each scan starts with these two bytes. Elsewhere they come only by chance in a table or a note, since coded data
// has a zero after every FF, so counting them anywhere in the file bounds the scans however the decoder reads the rest.
std::size_t jpegScans(std::string_view bytes) {
    constexpr std::string_view kStartOfScan = "\xFF\xDA";
    std::size_t count = 0;
    for (std::size_t at = bytes.find(kStartOfScan); at != std::string_view::npos;
         at = bytes.find(kStartOfScan, at + kStartOfScan.size())) {
        ++count;
    }
    return count;
}

// Straight into the image, where SDL would go through one surface or two.
Image decodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const Handle<png_image, png_image_free> reading(&png);
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        return {};
    }
    return image;
}

// libjpeg reports a fault by calling error_exit, which must not return: it jumps back to where the reading started.
struct JpegFault {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

// Holds nothing that needs destroying, as a jump out of libjpeg requires. The image is the caller's, and is filled
// only once the file's size is known to be the one that was measured.
bool readJpeg(jpeg_decompress_struct& jpeg, JpegFault& fault, std::string_view bytes, ClaimedSize size, Image& image) {
    if (setjmp(fault.back) != 0) {
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&jpeg, TRUE) != JPEG_HEADER_OK || jpeg.image_width != size.width ||
        jpeg.image_height != size.height) {
        return false;
    }
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    if (jpeg.output_width != size.width || jpeg.output_height != size.height || jpeg.output_components != 4) {
        return false;
    }
    image = Image(static_cast<int>(size.width), static_cast<int>(size.height));
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&image.at(0, static_cast<int>(jpeg.output_scanline)));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

// Straight into the image as well. SDL_image 2.8 loses the surface of a file that turns out damaged halfway.
Image decodeJpeg(std::string_view bytes, ClaimedSize size) {
    JpegFault fault{};
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&fault.manager);
    fault.manager.error_exit = [](j_common_ptr common) {
        // The manager is the fault's first member.
        std::longjmp(reinterpret_cast<JpegFault*>(common->err)->back, 1);
    };
    // A damaged file is refused or drawn as far as it goes, without a word on the terminal.
    fault.manager.output_message = [](j_common_ptr) {};
    Image image;
    const bool read = readJpeg(jpeg, fault, bytes, size, image);
    jpeg_destroy_decompress(&jpeg);
    return read ? image : Image{};
}

}  // namespace

// SDL_image sets a format up the first time that it is used, with no lock against two threads doing so at once. Made
// here, before any worker can use it, that first use is on the thread that makes the decoder.
SdlImageDecoder::SdlImageDecoder() {
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
}

Image SdlImageDecoder::decode(std::string_view bytes, engine::ImageFormat format) const {
    const engine::PixelSize size = measure(bytes, format);
    if (size.width == 0) {
        return {};
    }
    return format == engine::ImageFormat::Png
               ? decodePng(bytes)
               : decodeJpeg(bytes, {static_cast<std::uint32_t>(size.width), static_cast<std::uint32_t>(size.height)});
}

engine::PixelSize SdlImageDecoder::measure(std::string_view bytes, engine::ImageFormat format) const {
    const bool isPng = format == engine::ImageFormat::Png;
    const std::optional<ClaimedSize> size = isPng ? pngSize(bytes) : jpegSize(bytes);
    if (!size || size->width > Image::kMaxSide || size->height > Image::kMaxSide || bytes.size() > INT_MAX ||
        (!isPng && jpegScans(bytes) > kMostScans)) {
        return {};
    }
    return {static_cast<int>(size->width), static_cast<int>(size->height)};
}

Image imageOf(SDL_Surface* surface) {
    SurfaceHandle converted;
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        surface = converted.get();
    }
    if (!surface || surface->w <= 0) {
        return {};
    }
    Image image(surface->w, surface->h);
    const auto* row = static_cast<const char*>(surface->pixels);
    for (int y = 0; y < image.height; ++y, row += surface->pitch) {
        std::memcpy(&image.at(0, y), row, image.width * sizeof(engine::Color));
    }
    return image;
}

bool writePng(const Image& image, const std::string& path) {
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Color*>(image.pixels.data()),
                                                                   image.width, image.height, 32, image.width * 4,
                                                                   SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace backend
