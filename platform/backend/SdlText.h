#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/FontChain.h"
#include "engine/device/TextRasterizer.h"

namespace backend {

// The fonts that draw, in turn, what the system font and the game's fonts lack, before those that the system gives.
const std::vector<std::string>& fallbackFonts();
// The system font, and then those.
std::vector<std::string> systemFonts();

std::unique_ptr<engine::TextRasterizer> makeTextRasterizer(std::vector<std::string> fallbacks = fallbackFonts(),
                                                           FontChain::Search search = FontChain::Search::System);

}  // namespace backend
