#pragma once

#include <memory>

#include "engine/device/TextRasterizer.h"

namespace backend {

std::unique_ptr<engine::TextRasterizer> makeTextRasterizer();

}  // namespace backend
