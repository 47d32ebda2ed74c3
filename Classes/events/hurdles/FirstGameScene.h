/*
 * Supplies a course to GameScene by passing the scenery calls on to a backdrop.
 */
#pragma once

#include "events/hurdles/GameScene.h"
#include "events/hurdles/view/HurdleBackdrop.h"

// The course in the stadium.
class FirstGameScene final : public GameScene {
public:
    static FirstGameScene* node() { return engine::create<FirstGameScene>(); }

    FirstGameScene();

private:
    void setBackground() override { backdrop_.setBackground(); }
    void moveBackground(float speed) override { backdrop_.moveBackground(speed); }

    // Built after the GameScene part, whose constructor therefore cannot use it; setBackground()
    // first runs from onTransitionEnded().
    HurdleBackdrop backdrop_;
};
