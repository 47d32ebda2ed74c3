#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

// Amounts come from save files and servers. One that is too large stops at the limit and never turns negative.

constexpr int saturate(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

constexpr int saturatingAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

// The number that the text starts with, after any white space and a sign; 0 when there is none.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
