/*
 * Declares the scene that owns the round's state and display, and gives the playing field access
 * to both through short forwarding methods.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "events/basketball/BS2GameInformation.h"
#include "events/round/Fever.h"
#include "events/round/RoundClock.h"
#include "events/round/ScoreCounter.h"
#include "shell/state/CommonGame.h"

namespace engine {
class MenuItem;
}
class GameScreen;

// The basketball event: the sky, the playing field on it, and the display over both.
class BasketGame final : public engine::ColorLayer, public CommonGame {
public:
    static BasketGame* node() { return engine::create<BasketGame>(); }

    BasketGame();

    void PAUSE() override;

    // This and the next two return references, so callers change the scene's own objects.
    BS2GameInformation& info() { return info_; }
    RoundClock& clock() { return clock_; }
    Fever& fever() { return fever_; }
    void incFever(float delta) { fever_.add(delta); }
    float getFever() const { return fever_.gauge(); }

    void updateScoreFnt() { score_.updateScoreFnt(); }
    // Shows the points of a goal.
    void uiUpdate(int points) { score_.showGain(points); }
    void showCombo();
    void showTipInSprite();
    void hideTipInSprite();
    void timeOver();

private:
    void pickBackground();
    void showItems();
    void finishGo();

    // The order matters: the clock is built from info_, and the fever from the clock.
    BS2GameInformation info_;
    RoundClock clock_;
    ScoreCounter score_;
    Fever fever_;
    engine::Sprite* tipInIcon_;
    engine::MenuItem* pauseButton_;
    // Null until the constructor's body has built it, so GameScreen's own construction must not
    // rely on it.
    GameScreen* screen_ = nullptr;
};
