#pragma once

#include <vector>

#include "engine/scene/ProgressBar.h"
#include "json/JsonBox.h"
#include "shell/hub/UIColleague.h"

// The ten best countries: each flag between a bar for its players and a bar for its score.
class CountryRank final : public engine::Sprite, public HubPanel<CountryRank> {
public:
    ~CountryRank() override;

    void init();

    void finishGetFlagRank(const JsonBox::Object& reply);

private:
    void addFriendsButton();
    void FACEBOOKRANK();
    void addFlag(const std::string& country, float y);
    void addFigure(int figure, engine::Vec2 place, engine::Vec2 anchor);

    engine::Sprite* back_ = nullptr;
    std::vector<engine::ProgressBar*> userBars_;
    std::vector<engine::ProgressBar*> scoreBars_;
};
