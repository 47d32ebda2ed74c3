#pragma once

#include "engine/core/Geometry.h"

// Where the archery range has its target and its wind meter.
struct ACGraphics final {
    static constexpr engine::Vec2 INIT_TARGET_POS{240, 230};
    static constexpr engine::Vec2 LEFTWINDPOS{197, 284};
    static constexpr engine::Vec2 RIGHTWINDPOS{283, 284};
    static constexpr engine::Vec2 WINDVALUEPOS{240, 284};
};
