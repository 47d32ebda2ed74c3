#pragma once

#include "events/hurdles/rules/RunParts.h"
#include "events/round/Fever.h"

// The hurdles' fever: a faster run in a wider view, which starts by blowing the hurdles away.
class HurdleFever final {
public:
    HurdleFever(const RunParts& run, engine::Node& display);

    bool isOn() const { return fever_.isOn(); }
    int scoreFactor() const { return fever_.scoreFactor(); }
    // Early in a fever the runner goes through hurdles unharmed.
    bool smashesHurdles() const;

    // What a score and the two mistakes do to the gauge. Each may start or end the fever.
    void onScore();
    void onHit();
    void onFall();

    // The two parts of a step.
    void advance(float dt);
    void drain();

private:
    void change(float amount);
    void onEnterZeroMode();
    void onExitZeroMode();
    void setPace(int speedLevel, float seconds);
    void slideBackdropTo(float x);
    void blowHurdlesAway();

    RunParts run_;
    Fever fever_;
    engine::Sprite* backdrop_;
    float seconds_ = 0;  // Of the present fever.
};
