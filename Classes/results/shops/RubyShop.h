#pragma once

#include "engine/scene/Sprite.h"
#include "shell/hub/UIColleague.h"

// An outline: not built yet.
class RubyShop final : public engine::Sprite, public HubPanel<RubyShop> {
public:
    void init() {}
};
