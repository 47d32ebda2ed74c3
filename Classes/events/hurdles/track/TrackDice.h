#pragma once

#include <cstdlib>

// Each takes one random draw. Their order decides the track, so no expression holds two.

inline int drawBelow(int bound) {
    return static_cast<int>(lrand48() % bound);
}

inline bool drawOdd() {
    return drawBelow(2) == 1;
}
