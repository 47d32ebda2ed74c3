#pragma once

#include "engine/scene/Layer.h"
#include "shell/hub/UIColleague.h"

// An outline: not built yet.
class MyMedal final : public engine::Layer, public HubPanel<MyMedal> {
public:
    void init() {}
};
