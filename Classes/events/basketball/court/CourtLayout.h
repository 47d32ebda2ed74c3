#pragma once

#include "engine/core/Geometry.h"

// The court has units of its own, a little smaller than the screen's points.
namespace court {

inline constexpr engine::Size kSize{600, 400};
inline constexpr float kScale = 0.8130081F;

// The drawing order.
inline constexpr int kSceneryZ = -1;
inline constexpr int kBoardZ = 1;
inline constexpr int kRailZ = 2;
inline constexpr int kFloorShadowZ = 5;
inline constexpr int kTrailZ = 7;
inline constexpr int kBallZ = 8;
inline constexpr int kAboveBallZ = 9;
inline constexpr int kForegroundZ = 10;
inline constexpr int kMarkerZ = 11;
inline constexpr int kNoticeZ = 15;

}  // namespace court
