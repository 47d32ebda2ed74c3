#pragma once

#include "engine/scene/Layer.h"
#include "shell/hub/UIColleague.h"

// An outline: not built yet.
class IntroHead final : public engine::Layer, public HubPanel<IntroHead> {
public:
    void init() {}
    void syncTime() {}
};
