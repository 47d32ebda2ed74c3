#pragma once

#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/ui/Label.h"

namespace engine {

// Text cut from a grid of equal glyphs for consecutive characters, anchored at its bottom-left corner.
class AtlasLabel final : public Label {
public:
    AtlasLabel(std::string_view text, const std::string& file, Size glyphSize, char firstCharacter);

private:
    void layOut() override;
    void draw(DrawList& list, const Affine& toScreen) override;

    Ref<Texture> texture_;
    Size glyphSize_;
    char firstCharacter_;
    std::vector<Rect> sources_;
};

}  // namespace engine
