#pragma once

#include "engine/scene/ProgressBar.h"

class RoundClock;

// The fever gauge and state. In fever ("zero mode") the music changes, the clock stands still and the gauge drains.
class Fever final {
public:
    struct Placement {
        engine::Vec2 position;
        int z = 0;
        float rotation = 0;
    };

    Fever(engine::Node& parent, const Placement& gauge, RoundClock& clock);

    bool isOn() const { return on_; }
    // A cheer of the event's own comes between the music and the fever's call.
    void enter(const char* cheer = nullptr);
    void leave();
    // The gauge is full, and neither a fever nor the end of the round stands in the way of a new one.
    bool isDue() const;
    // The fever is on, but its gauge is empty.
    bool isSpent() const { return on_ && gauge() <= 0; }

    // One step of a fever, and nothing outside one. Answers whether that has spent it.
    bool drain(float change);
    // Points count double in fever.
    int scoreFactor() const { return on_ ? 2 : 1; }

    // 0 to 100.
    float gauge() const { return bar_->percentage(); }
    void setGauge(float percentage) { bar_->setPercentage(percentage); }
    void add(float amount) { setGauge(gauge() + amount); }

private:
    RoundClock& clock_;
    engine::ProgressBar* bar_;
    bool on_ = false;
};

// The picture that wipes across the scenery for the length of a fever.
class FeverBackdrop final {
public:
    static constexpr float kWipeTime = 0.4F;

    explicit FeverBackdrop(engine::Node& layer, float scale = 2);

    void wipeIn(std::function<void()> whenDone = [] {});
    void wipeOut();

private:
    engine::ProgressBar* picture_;
};
