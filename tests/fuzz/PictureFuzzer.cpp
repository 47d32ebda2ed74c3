// A downloaded picture. After a "P" come the chunks of a PNG, each as its name, a length byte and its data; the pixels
// are compressed and every checksum is made right. After any other byte comes the file itself.

#include <algorithm>

#include <SDL_image.h>
#include <zlib.h>

#include "backend/Sdl.h"
#include "fuzz/Harness.h"
#include "services/download/Image2.h"

namespace {

using namespace std::string_literals;

constexpr int kSeedSide = 4;

// Near the end of the input the piece is shorter than asked for, or empty, so callers need no
// length check.
std::string take(std::string_view& input, std::size_t length) {
    const std::string piece(input.substr(0, length));
    input.remove_prefix(piece.size());
    return piece;
}

std::string bigEndian(std::size_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

const Bytef* bytesOf(const std::string& text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

std::string compressed(const std::string& data) {
    // compressBound gives the worst case, so the buffer is large enough; length goes in as its
    // capacity and comes back as the bytes used.
    std::vector<Bytef> buffer(compressBound(data.size()));
    uLongf length = buffer.size();
    compress(buffer.data(), &length, bytesOf(data), data.size());
    return {buffer.data(), buffer.data() + length};
}

std::string pngOf(std::string_view chunks) {
    std::string file = "\x89PNG\r\n\x1A\n";
    // Each round removes at least one byte, so the loop ends even if the input stops in the middle
    // of a chunk.
    while (!chunks.empty()) {
        const std::string name = take(chunks, 4);
        const std::string data = take(chunks, static_cast<unsigned char>(fuzz::takeByte(chunks)));
        const std::string chunk = name + (name == "IDAT" ? compressed(data) : data);
        // A PNG length counts the data alone, after compression, while the checksum covers name
        // and data.
        file += bigEndian(chunk.size() - name.size()) + chunk + bigEndian(crc32_z(0, bytesOf(chunk), chunk.size()));
    }
    return file;
}

std::string seedChunks(char depth, char colourType, char interlace) {
    const auto chunk = [](const char* name, const std::string& data) {
        // The inner brackets make a string first; name plus a char would move the pointer instead.
        // A length of 150 turns negative in a signed char, and pngOf casts it back.
        return name + (static_cast<char>(data.size()) + data);
    };
    const std::string header =
        bigEndian(kSeedSide) + bigEndian(kSeedSide) + std::string{depth, colourType, 0, 0, interlace};
    // The suffix on the tRNS text keeps its leading zero byte from ending it. 150 bytes are enough
    // for the largest seed: 16 pixels of 8 bytes and, when interlaced, 7 filter bytes make 135.
    return chunk("IHDR", header) + chunk("PLTE", "redtan") + chunk("tRNS", "\0\1"s) +
           chunk("IDAT", std::string(150, 1)) + chunk("IEND", "");
}

std::string seedJpeg() {
    const backend::SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, kSeedSide, kSeedSide, 24, SDL_PIXELFORMAT_RGB24));
    std::string file(4096, '\0');
    const backend::Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
    IMG_SaveJPG_RW(surface.get(), stream.get(), /*freedst=*/0, /*quality=*/80);
    // The stream's position is now the length of the picture, so this cuts off the unused zeros.
    file.resize(SDL_RWtell(stream.get()));
    return file;
}

}  // namespace

std::vector<std::string> fuzz::seeds() {
    std::vector<std::string> seeds{"-" + seedJpeg(), "-" + pngOf(seedChunks(8, 6, 0))};
    // The five PNG colour types, each plain and interlaced.
    for (const auto& [depth, colourType] : {std::pair<char, char>{1, 0}, {8, 2}, {2, 3}, {8, 4}, {16, 6}}) {
        seeds.push_back("P" + seedChunks(depth, colourType, 0));
        seeds.push_back("P" + seedChunks(depth, colourType, 1));
    }
    for (const std::string& seed : seeds) {
        EXPECT_TRUE(Image2::textureFrom(seed.front() == 'P' ? pngOf(seed.substr(1)) : seed.substr(1)));
    }
    return seeds;
}

void fuzz::run(std::string_view input) {
    const auto texture = takeByte(input) == 'P' ? Image2::textureFrom(pngOf(input)) : Image2::textureFrom(input);
    // No texture is a proper outcome for a broken file.
    if (texture) {
        const engine::Image& image = texture->image();
        EXPECT_GT(std::min(image.width, image.height), 0);
        EXPECT_LE(std::max(image.width, image.height), engine::Image::kMaxSide);
    }
}
