#pragma once

#include "events/round/Shield.h"

class BallBase;
class BasketGame;
class Court;
class Graphics;
struct BS2GameInformation;

// Says what is a goal, what it is worth and what a miss costs, and starts and ends the fever.
class Referee final {
public:
    Referee(BasketGame& scene, engine::Node& screen, Court& court, Graphics& graphics);

    // One of each in every frame.
    void checkGoal(float now);
    void judgeCleanShot(float now);
    void drainFever();

    void onNoGoal();

private:
    void onGoal(BallBase& ball, float now);
    int comboScore(int combo) const;
    void judge(const BallBase& ball);
    void onZeroArea();
    void onExitZeroArea();
    bool inFever() const;

    BasketGame& scene_;
    BS2GameInformation& info_;
    engine::Node& screen_;
    Court& court_;
    Graphics& graphics_;
    Shield shield_;
    bool feverComing_ = false;  // While its backdrop wipes in.
};
