/*
 * Builds labels that share one font; the colour is set after creation, apart from the style.
 */
#include "foundation/widgets/SystemLabel.h"

using namespace engine;

TextLabel* systemLabel(std::string_view text, float size, Color color, Size box) {
    auto* label = create<TextLabel>(text, TextStyle{.font = defaultFont, .size = size, .box = box});
    label->setColor(color);
    return label;
}
