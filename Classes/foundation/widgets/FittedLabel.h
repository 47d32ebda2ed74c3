#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/TextLabel.h"

// One line of a text that comes from outside and may be of any length, placed by the middle of its left edge. A text
// wider than `width`, or taller than two plain lines, is cut short after a whole character, and "..." shows that it
// was. Only the start of a long text is ever measured. In a row of a height other than 0, with the line in its middle,
// marks that reach beyond the row are cut.
engine::TextLabel* shortenedLabel(std::string_view text, float size, engine::Color color, float width,
                                  float rowHeight = 0);

// The same, but a text a little too wide is drawn a little smaller before it is cut short.
engine::TextLabel* fittedLabel(std::string_view text, float size, engine::Color color, float width,
                               float rowHeight = 0);

// Scales the node down when it is wider than that.
void shrinkToWidth(engine::Node& node, float width);

// The text with as much of its middle given way to "…" as it takes for it to fit, keeping more of its end than of its
// start, as the end of a folder's path tells most. Only the two ends of a long text are ever tried.
std::string shortenedInTheMiddle(std::string_view text, const std::function<bool(std::string_view)>& fits);
