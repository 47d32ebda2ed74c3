#pragma once

#include "engine/scene/Layer.h"

// A transparent row of a VBTableView, placed by its bottom-left corner.
class VBTableViewCell final : public engine::ColorLayer {
public:
    VBTableViewCell(float x, float y, float width, float height) {
        setPosition({x, y});
        setSize({width, height});
    }

    // The row that it shows; set by the table view.
    int index = 0;
};
