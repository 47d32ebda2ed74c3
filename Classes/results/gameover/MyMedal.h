#pragma once

#include "engine/scene/Layer.h"
#include "shell/hub/UIColleague.h"

// The player's medals, and the sum of the four events' weekly bests.
class MyMedal final : public engine::Layer, public HubPanel<MyMedal> {
public:
    void init();
    // Reads the figures from the store again.
    void syncInfo();

private:
    engine::Node* back_ = nullptr;
};
