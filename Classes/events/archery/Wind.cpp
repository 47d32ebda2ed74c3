#include "events/archery/Wind.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/text/RVLog.h"

namespace {

constexpr int kBreezes = 5;
constexpr float kGaugePerStrength = 25;
// So many arrows of a fever meet no more than a breeze.
constexpr int kGentleShots = 4;

int randomBelow(int bound) {
    return static_cast<int>(lrand48() % bound);
}

}  // namespace

void Wind::roll(float gauge) {
    value_ = withRandomSign(static_cast<int>(gauge / kGaugePerStrength) + randomBelow(kBreezes));
}

void Wind::rollInFever(int feverShots) {
    int strength = randomBelow(kBreezes);
    if (feverShots > kGentleShots) {
        strength = std::min(kStrongest, strength + 2 * randomBelow(feverShots - kGentleShots));
    }
    value_ = withRandomSign(strength);
}

void Wind::drift() {
    value_ = std::clamp(value_ + withRandomSign(randomBelow(2)), -kStrongest, kStrongest);
    RV::RVLog("wind = %", value_);
}

int withRandomSign(int value) {
    return randomBelow(2) == 1 ? -value : value;
}
