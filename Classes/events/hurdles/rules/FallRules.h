#pragma once

#include "events/hurdles/rules/RunParts.h"

struct Obstacle;

// A fall into a gap never ends the round: the track rushes on to a level stretch, and the runner is thrown up onto it.
class FallRules final {
public:
    explicit FallRules(const RunParts& run) : run_(run) {}

    // Once a step, after the contacts.
    void unjiCheck();

private:
    void goDown();
    void revive();
    double launchSpeed() const;
    double speedFromUnder(const Obstacle& segment) const;
    void logLaunch(int runUp, int top, double seconds, double speed) const;

    RunParts run_;
};
