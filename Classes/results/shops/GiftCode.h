#pragma once

#include "engine/scene/Layer.h"
#include "shell/hub/UIColleague.h"

// An outline: not built yet.
class GiftCode final : public engine::ColorLayer, public HubPanel<GiftCode> {
public:
    void init() {}
};
