#pragma once

#include "events/clay/Aims.h"
#include "events/clay/Guns.h"
#include "events/round/Fever.h"
#include "events/round/RoundClock.h"
#include "events/round/RoundGold.h"
#include "events/round/ScoreCounter.h"

namespace engine {
class MenuItem;
}
class CommonGame;
struct AKGameInfo;

// Lays the range out on the layer, and plays the effects of a shot there.
class AKGraphics final {
public:
    AKGraphics(engine::Node& layer, CommonGame& game, const AKGameInfo& info);

    void showExplosion(engine::Vec2 place);
    void showMiss(Side side);
    void showCombo(int combo);
    // They fly from there to the gold counter.
    void showCoins(int count, engine::Vec2 place);
    // The shield has forgiven a shot bird.
    void showShieldIcon();

    FeverBackdrop feverBackdrop;
    RoundClock clock;
    Fever fever;
    Aims aims;
    ScoreCounter score;
    Guns guns;
    RoundGold gold;
    engine::MenuItem* pauseButton;

private:
    engine::Node& layer_;
};
