#pragma once

#include "engine/ui/MenuItem.h"
#include "shell/common/TitleArt.h"
#include "shell/navigation/HubEntry.h"

// The hub's buttons and title, and how they and the cards beside the panel move from one arrangement to the next.
class HubMenu final {
public:
    struct Handlers {
        engine::MenuItem::Handler start;
        engine::MenuItem::Handler moreApps;
        engine::MenuItem::Handler option;
        engine::MenuItem::Handler home;
        engine::MenuItem::Handler restart;
    };

    // The title stands in the middle of the screen, and the buttons wait outside it.
    HubMenu(engine::Node& hub, engine::Node& header, engine::Node& myScore, INIT_MODE mode, const Handlers& handlers);

    // The two ends of the hub's entry.
    void bringInMainMenu();
    void bringInGameOver();

    void changeToSelection(engine::Node& myMedal);
    // The start button is disabled until everything has arrived.
    void changeToMainMenu(engine::Node& myMedal);

    // The tournament's price, on the start button.
    void showTornavelMark(bool on) { tornavelMark_->setVisible(on); }

private:
    void slideTitle(engine::Vec2 goal, float seconds, float wait);

    engine::Node& header_;
    engine::Node& myScore_;
    engine::MenuItem* start_;
    engine::MenuItem* moreApps_;
    engine::MenuItem* option_;
    engine::MenuItem* home_;
    engine::MenuItem* restart_;
    engine::Node* tornavelMark_;
    TitleArt title_;
};
