#pragma once

#include "engine/scene/Layer.h"
#include "events/clay/AKGameInfo.h"
#include "events/clay/AKGraphics.h"
#include "events/clay/FlyingTargets.h"
#include "events/round/Shield.h"
#include "shell/state/CommonGame.h"

// Clay shooting. The aims find their targets by themselves; the player picks the moment and the gun, by tapping the
// left or the right half of the screen.
class AngryGameScene final : public engine::Layer, public CommonGame {
public:
    // A gun that rests for longer than this many seconds costs the combo.
    static constexpr float COMBO_RESET_TIME = 5;

    static AngryGameScene* node() { return engine::create<AngryGameScene>(); }
    AngryGameScene();

    void PAUSE() override;
    void onShotBird();

private:
    void finishGo() { scheduleUpdate(); }
    void update(float dt) override;
    void timeChecker();
    void stepFever();
    void checkIdling(Side side);

    void touchesBegan(std::span<const engine::Touch> touches) override;
    // Each answers whether something was shot.
    bool onLeftFire() { return fire(Side::Left); }
    bool onRightFire() { return fire(Side::Right); }
    bool fire(Side side);
    bool killBird(Side side);

    void onShot(Bird& target);
    void feedGauge();
    void scoreDish();
    int scoreFromCombo() const;
    void eatCoin(int value, engine::Vec2 place);

    void onFailShot(Side side);
    void punishMistake();
    void loseCombo(float gaugeFactor);
    void shakeScreenOnFire();

    void onEnterZeroMode();
    void onExitZeroMode();
    bool inFever() const { return graphics_.fever.isOn(); }

    // The record comes first: its random draws precede the scenery's.
    AKGameInfo info_;
    AKGraphics graphics_{*this, *this, info_};
    FlyingTargets targets_{*this, info_, graphics_.fever};
    Shield shield_;
};
