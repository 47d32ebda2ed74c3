#pragma once

#include <string_view>

#include "engine/ui/TextLabel.h"

// One line of a text that comes from outside and may be of any length, placed by the middle of its left edge. A text
// wider than `width` is drawn a little smaller, and one that is still too wide is cut short.
engine::TextLabel* fittedLabel(std::string_view text, float size, engine::Color color, float width);

// Scales the node down when it is wider than that.
void shrinkToWidth(engine::Node& node, float width);
