#pragma once

#include <vector>

#include "engine/resources/BitmapFont.h"
#include "engine/ui/Label.h"

namespace engine {

// One line of ASCII in a bitmap font, anchored at its centre. A character that the font lacks is logged and skipped.
class BitmapLabel final : public Label {
public:
    BitmapLabel(std::string_view text, const std::string& fontFile);

    const std::string& fontFile() const { return font_.file(); }

private:
    struct Letter {
        Rect box;
        Rect source;
    };

    void layOut() override;
    void draw(DrawList& list, const Affine& toScreen) override;

    const BitmapFont& font_;
    std::vector<Letter> letters_;
};

}  // namespace engine
