#pragma once

#include "events/hurdles/rules/RunParts.h"
#include "events/hurdles/track/Obstacle.h"

// Tests the runner against the track: landing, running off a segment, and clearing or hitting a hurdle.
class ContactRules final {
public:
    explicit ContactRules(const RunParts& run) : run_(run) {}

    // Once a step, after everything has moved.
    void crashCheck();

private:
    bool feetMeet(const Obstacle& segment) const;
    void checkHurdle(Hurdle& hurdle, int top);
    void crashOnGround(Obstacle& segment);
    void scoreLanding(const Obstacle& segment);
    void crashOnHurdle(Hurdle& hurdle);

    RunParts run_;
    // He has been level with a hurdle since his last landing or hit.
    bool overHurdle_ = false;
    // Kept alive, so that no new segment can take its address and be mistaken for it.
    engine::Ref<Obstacle> lastLanding_;
};
