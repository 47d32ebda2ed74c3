#pragma once

#include "engine/scene/Layer.h"
#include "events/basketball/Graphics.h"
#include "events/basketball/Referee.h"
#include "events/basketball/Slingshot.h"
#include "events/basketball/Tracer.h"
#include "events/basketball/court/Court.h"

// The playing field. It takes the player's touches, runs the round frame by frame, and slides down to keep the top of
// a high throw in view.
class GameScreen final : public engine::Layer {
public:
    static GameScreen* node(BasketGame& scene) { return engine::create<GameScreen>(scene); }

    explicit GameScreen(BasketGame& scene);
    ~GameScreen() override;

    void startGame();

private:
    void update(float dt) override;
    void timeProcess();

    engine::TouchRule touchRule() const override { return engine::TouchRule::swallowing(0); }
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

    bool tipIn(engine::Vec2 finger);
    void showTracer(engine::Vec2 velocity);
    void throwBall(engine::Vec2 velocity);
    bool isAtEdge(engine::Vec2 finger) const;
    void cancelCatch();
    void dropAim(float viewDelay);

    void keepApexInView(float upwardSpeed);
    void bringViewBack(float delay, float seconds);

    BasketGame& scene_;
    float now_ = 0;  // Seconds of play.
    Slingshot slingshot_;
    Tracer tracer_;
    Graphics graphics_;
    Court court_;
    Referee referee_;
};
