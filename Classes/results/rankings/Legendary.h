#pragma once

#include "engine/scene/Sprite.h"
#include "shell/hub/UIColleague.h"

// An outline: not built yet.
class Legendary final : public engine::Sprite, public HubPanel<Legendary> {
public:
    void init() {}
    void loadRecord(const std::string& /*gameCode*/) {}
};
