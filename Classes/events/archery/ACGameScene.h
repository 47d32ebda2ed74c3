#pragma once

#include "engine/scene/Layer.h"
#include "events/archery/ACGameInfo.h"
#include "events/archery/ArcheryTarget.h"
#include "events/archery/Bow.h"
#include "events/round/Fever.h"
#include "events/round/RoundClock.h"
#include "events/round/RoundGold.h"
#include "events/round/ScoreCounter.h"
#include "events/round/Shield.h"
#include "shell/state/CommonGame.h"

namespace engine {
class MenuItem;
}
class ACMiniMap;
class WindMeter;

// Archery: pull the bow down, steer it against the wind, and let go. Hits in a row multiply the score and bring on the
// fever, in which points count double and pay gold while the target shrinks.
class ACGameScene final : public engine::Layer, public CommonGame {
public:
    static ACGameScene* node() { return engine::create<ACGameScene>(); }

    ACGameScene();

    void PAUSE() override;

private:
    // A cancelled touch leaves the bow drawn, for the next finger to steer and release.
    engine::TouchRule touchRule() const override { return engine::TouchRule::sharing(0); }
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void checkPulling(engine::Vec2 point);

    void finishGo();
    void gameTimer();
    void controlProc();
    void timeCheck();
    void applyHandling();

    void shootArrow();
    int landingPoints() const;
    void hidePoint();
    void showResult();
    void markOnMiniMap(int points);
    void onHit(int points);
    void onMiss();
    int comboScore(int points) const;
    int gaugeFromPoint(int points) const;
    void nextArrow();

    void eatCoin(int value);
    void onEnterZero();
    void onExitZeroArea(bool drained);

    ACGameInfo info_;
    Shield shield_;

    // Those of one depth are drawn in this order.
    ArcheryTarget target_;
    Bow bow_;
    engine::Sprite* arrow_;
    RoundClock clock_;
    Fever fever_;
    WindMeter* windMeter_;
    FeverBackdrop feverBackdrop_;
    ACMiniMap* miniMap_;
    ScoreCounter score_;
    RoundGold gold_;
    engine::MenuItem* pauseButton_;
};
