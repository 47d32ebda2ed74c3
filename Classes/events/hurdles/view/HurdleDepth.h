#pragma once

// The z orders within the hurdles event's layer.
namespace HurdleDepth {

inline constexpr int kBackdrop = 0;
inline constexpr int kFeverBackdrop = 3;
inline constexpr int kPauseButton = 4;
inline constexpr int kClock = 5;
inline constexpr int kWorld = 6;
inline constexpr int kEffects = 10;
inline constexpr int kDisplay = 555;

}  // namespace HurdleDepth
