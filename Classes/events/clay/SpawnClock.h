#pragma once

#include "events/clay/FeverPace.h"

// Strikes at random intervals of the round's elapsed time. Setting it takes one random draw.
class SpawnClock final {
public:
    explicit SpawnClock(FeverPace::Terms first) { setNext(first, 0); }

    // Answers whether a target is due, and if so sets the time of the next, `extra` seconds beyond its term.
    bool strikes(float elapsed, FeverPace::Terms terms, float extra = 0);

private:
    void setNext(FeverPace::Terms terms, float extra);

    float next_ = 0;
};
