#pragma once

#include "engine/scene/Sprite.h"
#include "json/JsonBox.h"
#include "shell/hub/UIColleague.h"

class PercentileMarker;

// The panel on which every round ends: the weekly ranking, the judgement against the records, and the experience.
class GameOver final : public engine::Sprite, public HubPanel<GameOver> {
public:
    ~GameOver() override;

    void init();
    // The reply to the hub's report of the score.
    void finishGetScores(const JsonBox::Object& reply);
    // Awards the experience, once the panel has slid in.
    void appearMe();

private:
    void update(float dt) override;
    void judgeScore(int score, int rank);
    void celebrateLevel();

    engine::Sprite* back_ = nullptr;
    PercentileMarker* marker_ = nullptr;
};
