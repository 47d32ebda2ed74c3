#pragma once

#include "engine/scene/Layer.h"
#include "events/hurdles/HWGameInformation.h"
#include "events/hurdles/rules/ContactRules.h"
#include "events/hurdles/rules/FallRules.h"
#include "events/hurdles/rules/HurdleFever.h"
#include "events/hurdles/rules/HurdleScoring.h"
#include "events/hurdles/runner/JumpControl.h"
#include "events/hurdles/runner/Player1.h"
#include "events/hurdles/track/HurdleMapLayer.h"
#include "events/hurdles/view/HurdleCamera.h"
#include "events/round/RoundClock.h"
#include "events/round/Shield.h"
#include "shell/state/CommonGame.h"

namespace engine {
class MenuItem;
}

// A round of hurdles: an endless run over a raised track, where a touch is a jump. A subclass supplies the course, that
// is the kind of track and the scenery behind it.
class GameScene : public engine::Layer, public CommonGame {
public:
    void PAUSE() final;

protected:
    explicit GameScene(HurdleMapLayer* map);

    virtual void setBackground() = 0;
    // One step at that speed of the track.
    virtual void moveBackground(float speed) = 0;

private:
    void onTransitionEnded() final;
    void initHurdleMapAndPlayer();
    void finishGo();
    void randomSound();

    void gameTest();
    void moveMap();
    void timeCheck();
    void displayStatus();

    engine::TouchRule touchRule() const final { return engine::TouchRule::sharing(0); }
    bool touchBegan(const engine::Touch& touch) final;
    void touchEnded(const engine::Touch& touch) final;
    void touchCancelled(const engine::Touch& touch) final { touchEnded(touch); }

    RunParts parts();

    HWGameInformation info_;
    engine::Layer* gameLayer_;
    engine::Layer* uiLayer_;
    engine::MenuItem* pauseButton_;
    engine::Ref<HurdleMapLayer> map_;
    engine::Ref<Player1> runner_;

    HurdleCamera camera_;
    JumpControl jump_;
    RoundClock clock_;
    Shield shield_;
    HurdleFever fever_;
    HurdleScoring scoring_;
    ContactRules contacts_;
    FallRules falls_;

    bool inputBlocked_ = true;
    int secondsToRandomSound_ = 0;
};
