#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "json/JsonBox.h"
#include "shell/hub/Blockers.h"

class GameShop;
class IntroHead;
class UIMediator;

// The way from the hub into a game: checks what it costs, asks the server, and only on its yes charges and leaves. It
// is a child of the hub.
class RoundStart final : public engine::Node {
public:
    static constexpr int kTournamentPrice = 2000;

    RoundStart(UIMediator& hub, IntroHead& header);
    ~RoundStart() override;

    // The shop's event, with the items that are selected there.
    void startGame(const GameShop& shop);
    void startTournament();

private:
    bool checkGold(int price);
    void askServer(const std::string& gameCode);
    void finishStartScores(const JsonBox::Object& reply);
    void chargeForEvent();

    UIMediator& hub_;
    IntroHead& header_;
    Blockers blockers_;
    const GameShop* shop_ = nullptr;  // Of the single event that was last asked for.
};
