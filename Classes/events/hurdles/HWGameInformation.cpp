/*
 * Derives the run speed from the speed level, such as 9.9 at level 13, and eases the present speed
 * towards it.
 */
#include "events/hurdles/HWGameInformation.h"

#include "events/records/PlayRecords.h"

namespace {

constexpr double kBaseSpeed = 6.0;
constexpr double kSpeedPerLevel = 0.3;

}  // namespace

float HWGameInformation::calSpeed() {
    return static_cast<float>(kBaseSpeed + kSpeedPerLevel * hwplay->speedLevel);
}

void HWGameInformation::adjustRunSpeed(float dt) {
    speedEase_.step(dt);
    setSpeed(speedEase_.current());
}
