#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

// Counts an event's own seconds down while its label counts BASETIME down, with the hurry-up warning and the bonus time
// of the item "time".
class RoundClock final {
public:
    // The label goes on `labelParent`, and the rest on the layer.
    RoundClock(engine::Node& layer, engine::Node& labelParent, int iconZ, int initGameTime);

    // One step. Answers true on the one that ends the round.
    bool step();

    float remaining() const { return remaining_; }
    bool isTimeOver() const { return timeOver_; }

    // For the length of a fever time stands still, and the hurry-up clock stops ringing.
    void pauseStopWatch2();
    void resumeStopWatch2();

private:
    void setTimeWarning();
    void setRemainTime(float seconds);
    void setBonusTime();

    engine::Node& layer_;
    float initGameTime_;
    float remaining_;
    float bonusTime_;
    bool paused_ = false;
    bool hurryWarned_ = false;
    bool timeOver_ = false;

    engine::Sprite* icon_;
    engine::Sprite* hurryIcon_;
    engine::Sprite* bonusIcon_;
    engine::Label* label_;
};
