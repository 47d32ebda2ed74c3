#include "events/hurdles/rules/FallRules.h"

#include <algorithm>
#include <cmath>

#include "events/hurdles/HWGameInformation.h"
#include "events/hurdles/HWInnerVar.h"
#include "events/hurdles/rules/HurdleFever.h"
#include "events/hurdles/runner/JumpControl.h"
#include "events/hurdles/runner/Player1.h"
#include "events/hurdles/track/HurdleMapLayer.h"
#include "events/records/PlayRecords.h"
#include "events/round/Combo.h"
#include "events/round/Round.h"
#include "events/round/Shield.h"
#include "foundation/text/RVLog.h"

using namespace engine;
using HWInnerVar::hurdleG;

namespace {

constexpr int kRevivalLead = 150;  // From the left edge of the screen to the revival point.
constexpr double kFastestLaunch = 1300;

}  // namespace

void FallRules::unjiCheck() {
    if (run_.runner.position().y <= 0 && !run_.runner.isDown()) {
        goDown();
    }
    if (run_.runner.isDown() && run_.map.travelled() >= static_cast<float>(run_.map.revivalPoint() - kRevivalLead)) {
        revive();
    }
}

// The new screen is made for the broken combo, but still for the pace of the fever that the fall ends.
void FallRules::goDown() {
    const bool shielded = run_.shield.absorb();
    if (!shielded) {
        breakCombo(*hwplay);
    }
    run_.runner.setDown(true);
    run_.map.regenerate();

    RV::RVLog("run speed % when unji1", run_.info.speed());
    run_.info.finishSpeedEase();
    RV::RVLog("run speed % when unji2", HWGameInformation::calSpeed());
    RV::RVLog("-------------------create Screen-----------------");

    if (!shielded) {
        run_.fever.onFall();
    }
}

void FallRules::revive() {
    const double wanted = launchSpeed();
    // Written so that a non-number is capped too.
    const auto speed = static_cast<float>(wanted < kFastestLaunch ? wanted : kFastestLaunch);
    RV::RVLog("initv %", speed);

    run_.runner.setDown(false);
    // Just above the height that counts as fallen.
    run_.runner.setY(1);
    run_.jump.launch(speed);
    run_.map.setBalance();
    run_.runner.blink();
}

double FallRules::launchSpeed() const {
    const HurdleMapLayer& map = run_.map;
    if (const Obstacle* overhead = map.segmentAt(std::trunc(map.runnerX()))) {
        RV::RVLog("target is found");
        return speedFromUnder(*overhead);
    }
    RV::RVLog("target is not found");
    const auto nearest = std::ranges::min_element(map.segments(), {}, [&map](const Ref<Obstacle>& segment) {
        return std::abs(static_cast<float>(segment->x) - map.travelled());
    });
    const int top = nearest == map.segments().end() ? -1 : (*nearest)->top;
    // Just up to its top: his tucked feet do the rest. Without a segment this is no number.
    const double speed = std::sqrt(2.0 * top * -hurdleG);
    logLaunch(0, top, 0, speed);
    return speed;
}

// He is level with its top after as long as the track takes between here and a tile before the segment.
double FallRules::speedFromUnder(const Obstacle& segment) const {
    const float distance = static_cast<float>(segment.tileX(-1)) - run_.map.travelled();
    const double seconds = std::abs(distance / (run_.info.speed() * kStepsPerSecond));
    const double speed = segment.top / seconds - 0.5 * hurdleG * seconds;
    logLaunch(segment.tileX(-1), segment.top, seconds, speed);
    return speed;
}

// Alike for both kinds of launch; the one aimed at the nearest segment has neither run-up nor time.
void FallRules::logLaunch(int runUp, int top, double seconds, double speed) const {
    RV::RVLog("%f %f / %f", runUp, run_.map.position().x, run_.info.speed());
    RV::RVLog("%f / %f - 0.5*%f * %f = %f", top, seconds, hurdleG, seconds, speed);
}
