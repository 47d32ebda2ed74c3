#pragma once

#include <string_view>

#include "engine/ui/TextLabel.h"

// No name: the platform's own font.
inline constexpr const char* defaultFont = "";

// Centred text in the default font. Lines wrap at the width of the box, when it has one.
engine::TextLabel* systemLabel(std::string_view text, float size, engine::Color color = engine::kWhite,
                               engine::Size box = {});
