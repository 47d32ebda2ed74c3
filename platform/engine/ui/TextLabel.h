#pragma once

#include "engine/device/TextRasterizer.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Label.h"

namespace engine {

// A text's pictures, of one size: its letters, white, to be drawn in a colour, and what has colours of its own, as an
// emoji, to be drawn as it is. Colours are null when there are none; both are when there is nothing to see.
struct TextPictures {
    // That part of both, in the place: the letters in the colour, the colours at its opacity alone.
    void draw(DrawList& list, const Affine& toScreen, const Rect& place, const Rect& part, Color color) const;

    Ref<Texture> letters;
    Ref<Texture> colours;
};
TextPictures textPictures(const std::string& text, const TextStyle& style);

// UTF-8 text in a system font, anchored at its centre.
class TextLabel final : public Label {
public:
    TextLabel(std::string_view text, TextStyle style);

private:
    void layOut() override;
    void draw(DrawList& list, const Affine& toScreen) override;

    TextStyle style_;
    TextPictures pictures_;
};

}  // namespace engine
