#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// Pixels in rows from the top, with straight alpha.
struct Image {
    // No picture of the game comes near this; a file that claims more is refused before memory is spent on it.
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int columns, int rows, Color fill = kTransparent)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    bool empty() const { return pixels.empty(); }
    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The size, shrunk to fit within the most when it is larger, keeping its shape as nearly as whole pixels allow.
PixelSize fittedWithin(PixelSize size, PixelSize most);

// The picture at a size no larger than its own, each pixel the average of the part of the picture that it covers.
Image shrunk(const Image& image, PixelSize size);

}  // namespace engine
