#pragma once

#include "engine/scene/Layer.h"
#include "shell/hub/UIColleague.h"

// An outline: not built yet.
class Option final : public engine::ColorLayer, public HubPanel<Option> {
public:
    void init() {}
    bool getIsValidName() { return true; }
    void alertInvalidName() {}
};
