#pragma once

// The drawing order within the hurdles event's layer.
namespace course {

inline constexpr int kBackdropZ = 0;
inline constexpr int kFeverBackdropZ = 3;
inline constexpr int kPauseButtonZ = 4;
inline constexpr int kClockZ = 5;
inline constexpr int kWorldZ = 6;
inline constexpr int kEffectsZ = 10;
inline constexpr int kDisplayZ = 555;

}  // namespace course
