#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "shell/hub/UIColleague.h"

// The round's score beside the player's records, with the medal that its weekly rank has earned.
class MyScore final : public engine::Layer, public HubPanel<MyScore> {
public:
    void init();
    // Also counts the medal.
    void showJudgeOnGameOver(const std::string& verdict, int rank, int score, int best, int weeklyBest);

private:
    void awardMedal(int rank);

    engine::Node* back_ = nullptr;
};
