/*
 * Rolls the strength and side of the wind for an arrow, and lets it drift while the bow is drawn.
 */
#include "events/archery/Wind.h"

#include <algorithm>

#include "events/round/Dice.h"
#include "foundation/text/RVLog.h"

namespace {

constexpr int kBreezes = 5;
constexpr float kGaugePerStrength = 25;
// So many arrows of a fever meet no more than a breeze.
constexpr int kGentleShots = 4;

}  // namespace

void Wind::roll(float gauge) {
    // A gauge of 60 adds 2 to a draw of 0 to 4, for a strength of 2 to 6.
    value_ = withRandomSign(static_cast<int>(gauge / kGaugePerStrength) + drawBelow(kBreezes));
}

void Wind::rollInFever(int feverShots) {
    int strength = drawBelow(kBreezes);
    // The fifth shot still adds nothing, as its draw is below 1. With 8 shots the draw is below 4,
    // so up to 6 is added.
    if (feverShots > kGentleShots) {
        strength = std::min(kStrongest, strength + 2 * drawBelow(feverShots - kGentleShots));
    }
    value_ = withRandomSign(strength);
}

void Wind::drift() {
    value_ = std::clamp(value_ + withRandomSign(drawBelow(2)), -kStrongest, kStrongest);
    RV::RVLog("wind = %d", value_);
}

int withRandomSign(int value) {
    return drawOdd() ? -value : value;
}
