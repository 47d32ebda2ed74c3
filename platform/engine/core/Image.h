#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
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

}  // namespace engine
