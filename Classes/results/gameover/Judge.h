#pragma once

// How a round's score stands against the player's records.
namespace judge {

inline constexpr const char* kBest = "max";
inline constexpr const char* kWeeklyBest = "weekly";
inline constexpr const char* kNoRecord = "myscore";

}  // namespace judge
