#pragma once

#include "engine/scene/Layer.h"
#include "shell/hub/UIColleague.h"

// An outline: not built yet.
class MyScore final : public engine::Layer, public HubPanel<MyScore> {
public:
    void init() {}
    void showJudgeOnGameOver(const std::string& /*judge*/, int /*rank*/, int /*score*/, int /*best*/,
                             int /*weeklyBest*/) {}
};
