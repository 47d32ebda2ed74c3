#pragma once

#include "engine/scene/Layer.h"
#include "json/JsonBox.h"
#include "shell/common/TitleArt.h"

namespace engine {
class Label;
}
class PercentileMarker;

// The intermission between two events of the tournament: adds the event to the total, and shows how that ranks.
class TornavelMiddle final : public engine::Layer {
public:
    static TornavelMiddle* node() { return engine::create<TornavelMiddle>(); }

    TornavelMiddle();
    ~TornavelMiddle() override;

private:
    static void updateWeeklyAndMaxScore();
    void addPanels();
    void addButtons();
    void reportTotal();
    void GAMEOVERRETRY() { reportTotal(); }
    void finishGetScores(const JsonBox::Object& reply);
    void slideIn();
    void startSchedule();
    void countUp(float dt);

    void NEXT();
    void HOME();

    const int eventScore_;
    const int totalBefore_;
    int counted_ = 0;  // How much of the event's score has flowed into the total on the screen.

    TitleArt title_;
    engine::Node* rankingPanel_ = nullptr;
    engine::Node* scorePanel_ = nullptr;
    PercentileMarker* marker_ = nullptr;
    engine::Label* total_ = nullptr;
    engine::Layer* menu_ = nullptr;
    engine::Node* homeButton_ = nullptr;
    engine::Node* nextButton_ = nullptr;
};
