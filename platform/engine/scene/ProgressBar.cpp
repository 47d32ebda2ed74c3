/*
 * Draws a strip of the sprite's picture, with one rectangle as both target and source, so the
 * picture is cropped and not squeezed.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>

#include "engine/graphics/DrawList.h"

namespace engine {

ProgressBar::ProgressBar(const std::string& file, Fill fill) : Sprite(file), fill_(fill) {}

void ProgressBar::setPercentage(float percentage) {
    // std::clamp would let NaN through, hence the separate test.
    percentage_ = std::isnan(percentage) ? 0 : std::clamp(percentage, 0.0F, 100.0F);
}

void ProgressBar::draw(DrawList& list, const Affine& toScreen) {
    const float filled = size().width * percentage_ / 100;
    // At 25 percent of a width of 200, the strip is 50 wide and starts at 0, or at 150 from the
    // right.
    const Rect part{fill_ == Fill::FromLeft ? 0 : size().width - filled, 0, filled, size().height};
    list.addPicture(toScreen, part, *texture(), part, color());
}

}  // namespace engine
