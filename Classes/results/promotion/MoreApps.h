#pragma once

#include "engine/scene/Layer.h"
#include "shell/hub/UIColleague.h"

// An outline: not built yet.
class MoreApps final : public engine::ColorLayer, public HubPanel<MoreApps> {
public:
    void init() {}
};
