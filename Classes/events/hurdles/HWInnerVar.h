#pragma once

// The tuning of the hurdles event.
namespace HWInnerVar {

inline constexpr float leapVelocity = 350;  // Points per second.
inline constexpr float hurdleG = -800;      // Points per second squared.

// Changes of the fever gauge: for a score, for a step of fever and for a hit.
inline constexpr float INC_VALUE_IN_NORMAL = 7;
inline constexpr float INC_VALUE_IN_ZERO = 4;
inline constexpr float ZERO_DEC_VALUE = -0.07F;
inline constexpr float CRASH_DEC_VALUE_IN_NORMAL = 0;
inline constexpr float CRASH_DEC_VALUE_IN_ZERO = -40;

}  // namespace HWInnerVar
