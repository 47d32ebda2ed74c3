#pragma once

#include <string>
#include <vector>

#include "shell/common/CoverLayer.h"

namespace engine {
class MenuItem;
}
class GameShop;

// Holds the director still for as long as it is on stage, and offers to continue, to restart or to go home.
class PauseLayer : public CoverLayer {
protected:
    PauseLayer();

    // Calls startSpecificGame with a new shop of the event.
    virtual void restartGame() = 0;
    void startSpecificGame(GameShop* shop, const std::string& gameCode);

private:
    void onTransitionEnded() override;
    void onExited() override;

    void CONTINUE();
    void RESTART();
    void HOME();
    static void goToHome();
    void enableButtons(bool enabled);

    std::vector<engine::MenuItem*> buttons_;
};

// The pause layer of the event that has this item shop.
template <class Shop>
class EventPauseLayer final : public PauseLayer {
public:
    static EventPauseLayer* node() { return engine::create<EventPauseLayer>(); }

private:
    void restartGame() override { startSpecificGame(Shop::node(nullptr), Shop::kStock.gameCode); }
};
