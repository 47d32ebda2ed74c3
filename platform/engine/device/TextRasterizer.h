#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"

namespace engine {

enum class TextAlign : std::uint8_t { Left, Centre };

struct TextStyle {
    std::string font;  // A font file among the assets; empty for the platform's own.
    float size = 12;   // Points.
    // Lines wrap at its width, and marks that reach beyond its height, about the lines' middle, are cut. A side of 0 is
    // as long as the text needs.
    Size box;
    TextAlign align = TextAlign::Centre;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;

    // White letters, and emoji in their own colours, on nothing, at kPixelsPerPoint. Empty for an empty text.
    virtual Image rasterize(const std::string& text, const TextStyle& style) = 0;
};

}  // namespace engine
