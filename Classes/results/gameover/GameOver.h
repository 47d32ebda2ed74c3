#pragma once

#include "engine/scene/Sprite.h"
#include "json/JsonBox.h"
#include "shell/hub/UIColleague.h"

// An outline: not built yet.
class GameOver final : public engine::Sprite, public HubPanel<GameOver> {
public:
    void init() {}
    void appearMe() {}
    void finishGetScores(const JsonBox::Object& /*reply*/) {}
};
