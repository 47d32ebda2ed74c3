#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

// Counts an event's own seconds down while its label counts BASETIME down, with the hurry-up warning and the bonus time
// of the item "time".
class RoundClock final {
public:
    // The label goes on `labelParent`, and the rest on the layer.
    RoundClock(engine::Node& layer, engine::Node& labelParent, int iconZ, int initGameTime);

    // One step outside fever. Answers true on the one step that ends the round.
    bool step();
    // One step in fever, when time stands still.
    bool stepInFever();

    float remaining() const { return remaining_; }
    bool isTimeOver() const { return timeOver_; }

    // The hurry-up clock stops ringing for the length of a fever.
    void pauseStopWatch2() { hurryIcon_->pause(); }
    void resumeStopWatch2() { hurryIcon_->resume(); }

private:
    bool timeCheck();
    void setTimeWarning();
    void setRemainTime(float seconds);
    void setBonusTime();

    engine::Node& layer_;
    float initGameTime_;
    float remaining_;
    float bonusTime_;
    bool hurryWarned_ = false;
    bool timeOver_ = false;

    engine::Sprite* icon_;
    engine::Sprite* hurryIcon_;
    engine::Sprite* bonusIcon_;
    engine::Label* label_;
};
