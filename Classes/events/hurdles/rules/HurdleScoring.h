#pragma once

#include "events/hurdles/rules/RunParts.h"
#include "events/round/RoundGold.h"
#include "events/round/ScoreCounter.h"

// The combo, the points and the gold of a round, with all that shows them.
class HurdleScoring final {
public:
    HurdleScoring(const RunParts& run, engine::Node& display);

    // A jump has cleared hurdles, or has reached a new segment.
    void onHurdleScore();
    void onGroundScore();

    void markWeeklyRecord();
    void updateScoreFnt() { counter_.updateScoreFnt(); }

private:
    void extendCombo();
    void addPoints();
    void dropGoldInFever(int value);
    void eatCoin(int value, engine::Vec2 position);

    RunParts run_;
    engine::Node& display_;
    ScoreCounter counter_;
    RoundGold gold_;
    engine::Sprite* recordMark_;
};
