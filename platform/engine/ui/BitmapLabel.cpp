/*
 * Places the glyphs of a text along one line and draws them from the font's page. layOut() pairs
 * each glyph's box in the label with its source on the page, and draw() replays those pairs.
 */
#include "engine/ui/BitmapLabel.h"

#include "engine/core/Log.h"
#include "engine/graphics/DrawList.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view text, const std::string& fontFile)
    : Label(text), font_(BitmapFont::load(fontFile)) {
    setAnchor({0.5F, 0.5F});
    layOut();
}

void BitmapLabel::layOut() {
    letters_.clear();
    float pen = 0;
    for (const char character : text()) {
        const BitmapFont::Glyph* glyph = font_.glyph(character);
        if (!glyph) {
            logError("missing glyph " + std::to_string(static_cast<unsigned char>(character)) + " in " + font_.file());
            continue;
        }
        const Rect& source = glyph->source;
        // The glyph's offset is measured down from the top of the line, but nodes measure up from
        // the bottom: line height 32, offset 4 and height 20 give 8.
        const float bottom = font_.lineHeight() - glyph->offset.y - source.height;
        letters_.push_back({{pen + glyph->offset.x, bottom, source.width, source.height}, source});
        pen += glyph->advance;
    }
    // The width is the sum of the advances, so an empty text has width 0 but keeps the line's
    // height.
    setSize({pen, font_.lineHeight()});
}

void BitmapLabel::draw(DrawList& list, const Affine& toScreen) {
    for (const Letter& letter : letters_) {
        list.addPicture(toScreen, letter.box, *font_.page(), letter.source, color());
    }
}

}  // namespace engine
