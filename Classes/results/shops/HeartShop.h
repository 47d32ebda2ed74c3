#pragma once

#include "engine/scene/Sprite.h"
#include "shell/hub/UIColleague.h"

// An outline: not built yet.
class HeartShop final : public engine::Sprite, public HubPanel<HeartShop> {
public:
    void init() {}
};
