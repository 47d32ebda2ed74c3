#pragma once

#include <algorithm>
#include <cstdlib>

// Shuffles again for as long as a fresh draw below `bound` exceeds the passes made so far, so possibly not at all.
template <class Iterator>
void shuffleSomeTimes(Iterator first, Iterator last, int bound) {
    for (long passes = 0; lrand48() % bound > passes; ++passes) {
        for (long k = 1; k < last - first; ++k) {
            std::iter_swap(first + k, first + lrand48() % (k + 1));
        }
    }
}
