#pragma once

#include "engine/device/TextRasterizer.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Label.h"

namespace engine {

// UTF-8 text in a system font, anchored at its centre.
class TextLabel final : public Label {
public:
    TextLabel(std::string_view text, TextStyle style);

private:
    void layOut() override;
    void draw(DrawList& list, const Affine& toScreen) override;

    TextStyle style_;
    // The letters, drawn in the label's colour, and what has colours of its own, drawn as it is.
    Ref<Texture> texture_;
    Ref<Texture> colours_;
};

// The text as a texture; null when there is nothing to see.
Ref<Texture> textTexture(const std::string& text, const TextStyle& style);

}  // namespace engine
