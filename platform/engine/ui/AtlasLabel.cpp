/*
 * Turns each character into a cell of a glyph grid and draws the cells side by side. layOut()
 * stores the source rectangles and the size, so draw() only walks the stored list.
 */
#include "engine/ui/AtlasLabel.h"

#include <algorithm>

#include "engine/graphics/DrawList.h"
#include "engine/resources/TextureCache.h"

namespace engine {

AtlasLabel::AtlasLabel(std::string_view text, const std::string& file, Size glyphSize, char firstCharacter)
    : Label(text), texture_(TextureCache::get().load(file)), glyphSize_(glyphSize), firstCharacter_(firstCharacter) {
    // Label's constructor only stores the text: a virtual call from there could not reach this
    // override, which also needs the texture and grid fields set.
    layOut();
}

void AtlasLabel::layOut() {
    const auto [width, height] = glyphSize_;
    // At least one column, or std::div would divide by zero when the texture is narrower than a
    // glyph.
    const int columns = std::max(static_cast<int>(texture_->size().width / width), 1);
    sources_.clear();
    for (const char character : text()) {
        // With '0' as the first character and 8 columns, '9' is cell 9: row 1, column 1.
        const auto [row, column] = std::div(character - firstCharacter_, columns);
        const Rect source{static_cast<float>(column) * width, static_cast<float>(row) * height, width, height};
        sources_.push_back(SpriteFrame::cut(texture_, source).rect);
    }
    setSize({static_cast<float>(sources_.size()) * width, height});
}

void AtlasLabel::draw(DrawList& list, const Affine& toScreen) {
    float pen = 0;
    for (const Rect& source : sources_) {
        list.addPicture(toScreen, {pen, 0, source.width, source.height}, *texture_, source, color());
        pen += source.width;
    }
}

}  // namespace engine
