#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"

namespace engine {

// A font in the BMFont text format, with one page. Lengths are in points.
class BitmapFont final {
public:
    struct Glyph {
        Rect source;
        Vec2 offset;  // From the pen at the top of the line, rightwards and downwards.
        float advance = 0;
    };

    // Read once and kept. A missing or broken file is logged and gives a font with no glyphs.
    static const BitmapFont& load(const std::string& file);

    explicit BitmapFont(std::string file);

    const std::string& file() const { return file_; }
    float lineHeight() const { return lineHeight_; }
    // Null when the font has no glyphs.
    Texture* page() const { return page_.get(); }
    const Glyph* glyph(char character) const;

private:
    void readLine(std::string_view line);

    std::string file_;
    float lineHeight_ = 0;
    Ref<Texture> page_;
    std::map<int, Glyph> glyphs_;
};

}  // namespace engine
