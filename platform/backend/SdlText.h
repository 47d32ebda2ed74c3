#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/TextRasterizer.h"

namespace backend {

// The fonts that draw, in turn, what the system font and the game's fonts lack.
const std::vector<std::string>& fallbackFonts();
// The system font, and then those.
std::vector<std::string> systemFonts();

std::unique_ptr<engine::TextRasterizer> makeTextRasterizer(std::vector<std::string> fallbacks = fallbackFonts());

}  // namespace backend
