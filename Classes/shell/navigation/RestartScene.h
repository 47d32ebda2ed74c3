#pragma once

#include <string>
#include <utility>

#include "engine/scene/Layer.h"
#include "json/JsonBox.h"
#include "shell/items/GameShop.h"

// Starts a paused event afresh without the hub: asks the server, then charges for the items and the heart.
class RestartScene final : public engine::Layer {
public:
    // The shop that holds the round's items, and the game code.
    using Argument = std::pair<engine::Ref<GameShop>, std::string>;

    static RestartScene* node(const Argument& argument) { return engine::create<RestartScene>(argument); }

    explicit RestartScene(const Argument& argument);
    ~RestartScene() override;

private:
    void askToStart();
    void finishStartScores(const JsonBox::Object& reply);

    engine::Ref<GameShop> shop_;
    std::string gameCode_;
};
