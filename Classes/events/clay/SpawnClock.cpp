/*
 * Strikes when the elapsed time has passed next_, at most once per call.
 */
#include "events/clay/SpawnClock.h"

#include <cstdlib>

bool SpawnClock::strikes(float elapsed, FeverPace::Terms terms, float extra) {
    if (next_ >= elapsed) {
        return false;
    }
    setNext(terms, extra);
    return true;
}

// The next time builds on the last due time, not on the moment of asking, so late steps add no
// drift. Due at 4 s with terms of 1 to 2 s, a draw of 0.5 and 0.45 extra, it comes to 5.95 s.
void SpawnClock::setNext(FeverPace::Terms terms, float extra) {
    const float rand01 = static_cast<float>(lrand48()) * 0x1p-31F;
    next_ = next_ + terms.min + (terms.max - terms.min) * rand01 + extra;
}
