#pragma once

#include "engine/scene/Sprite.h"
#include "shell/hub/UIColleague.h"

// An outline: not built yet.
class GoldShop final : public engine::Sprite, public HubPanel<GoldShop> {
public:
    void init() {}
};
