#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "json/JsonBox.h"
#include "shell/hub/UIColleague.h"

// The world records of one game.
class Legendary final : public engine::Sprite, public HubPanel<Legendary> {
public:
    ~Legendary() override;

    void init() {}
    // Builds the panel anew and asks the server.
    void loadRecord(const std::string& gameCode);

private:
    void finishGetScores(const JsonBox::Object& reply);
    void CLOSE();

    engine::Sprite* back_ = nullptr;
    engine::Sprite* spinner_ = nullptr;
};
