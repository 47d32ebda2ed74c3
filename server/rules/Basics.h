#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace server {

using AccountId = std::int64_t;
// A length of time, or a moment counted from the start of 1970, UTC.
using Seconds = std::int64_t;

inline constexpr Seconds kHour = 3600;
inline constexpr Seconds kDay = 24 * kHour;
inline constexpr Seconds kWeek = 7 * kDay;

// Weeks turn on Monday at 00:00 UTC, and 1970 began on a Thursday.
inline constexpr Seconds kFirstMonday = -3 * kDay;

constexpr std::int64_t weekAt(Seconds time) {
    return (time - kFirstMonday) / kWeek;
}

constexpr Seconds timeLeftInWeek(Seconds time) {
    return kWeek - (time - kFirstMonday) % kWeek;
}

inline constexpr std::array<std::string_view, 5> kGames{"AC", "AK", "BS", "HW", "TORNAVEL"};

constexpr bool isGame(std::string_view code) {
    return std::ranges::find(kGames, code) != kGames.end();
}

}  // namespace server
