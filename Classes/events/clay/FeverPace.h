#pragma once

// The longer a fever lasts the harder it gets, in steps. Outside fever the pace rests at the first step.
class FeverPace final {
public:
    // Seconds between two targets.
    struct Terms {
        float min;
        float max;
    };

    // One step of the round in fever. Answers true when this one opens the crossfire.
    bool advance();
    void reset() { *this = {}; }

    int step() const { return step_; }
    // Each side sends targets on a clock of its own, and neither gun may rest.
    bool isCrossfire() const;

    // Points per second.
    float speed() const;
    Terms terms() const;
    // The left side joins the crossfire slowly, and catches up as it goes on.
    Terms crossfireTerms() const;
    // The share of their size that is left to the aims.
    float aimShare() const;
    // How heavily a bird or a miss weighs on the gauge.
    float penaltyFactor() const;

private:
    float feverTime_ = 0;
    int step_ = 1;
};
