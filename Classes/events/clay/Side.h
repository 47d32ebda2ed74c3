#pragma once

#include <cstdint>

// Each half of the screen has a gun, an aim and an idle clock of its own.
enum class Side : std::uint8_t { Left, Right };

// One of something for each side.
template <class T>
struct BothSides {
    T left{};
    T right{};

    T& operator[](Side side) { return side == Side::Left ? left : right; }
    const T& operator[](Side side) const { return side == Side::Left ? left : right; }
};
