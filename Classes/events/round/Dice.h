#pragma once

#include <cstdlib>

// Each takes one random draw. Their order decides the round, so no statement may leave it open.

inline int drawBelow(int bound) {
    return static_cast<int>(lrand48() % bound);
}

inline bool drawOdd() {
    return drawBelow(2) == 1;
}

// One of the choices, each as likely as the next.
template <class Choices>
const auto& drawFrom(const Choices& choices) {
    return choices[drawBelow(static_cast<int>(choices.size()))];
}
