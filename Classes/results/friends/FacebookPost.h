#pragma once

#include "engine/scene/Layer.h"
#include "shell/hub/UIColleague.h"

// An outline: not built yet.
class FacebookPost final : public engine::Layer, public HubPanel<FacebookPost> {
public:
    void init() {}
    void loadRequest() {}
};
