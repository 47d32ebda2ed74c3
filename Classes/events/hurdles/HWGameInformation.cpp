#include "events/hurdles/HWGameInformation.h"

#include "events/records/PlayRecords.h"
#include "shell/state/GameSystem.h"

namespace {

constexpr int kSingleSeconds = 42;
constexpr int kTournamentSeconds = 26;
constexpr float kWideViewScale = 0.9F;
constexpr double kBaseSpeed = 6.0;
constexpr double kSpeedPerLevel = 0.3;

}  // namespace

HWGameInformation::HWGameInformation()
    : INIT_GAME_TIME(playInfo->isTournament() ? kTournamentSeconds : kSingleSeconds),
      viewScale(playInfo->uses(item::kSecond) ? kWideViewScale : 1) {}

float HWGameInformation::calSpeed() {
    return static_cast<float>(kBaseSpeed + kSpeedPerLevel * hwplay->speedLevel);
}

void HWGameInformation::adjustRunSpeed(float dt) {
    speedEase_.step(dt);
    setSpeed(speedEase_.current());
}
