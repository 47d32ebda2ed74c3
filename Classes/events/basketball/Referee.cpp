/*
 * Turns what the balls did in a frame into points, combo, gauge and fever. A goal is handled in
 * two stages: onGoal scores it at once, and judge rates the shot a little later by its rim hits.
 * The fever comes in stages too: a due gauge starts the backdrop's wipe, whose end calls
 * onZeroArea, and drainFever closes it through onExitZeroArea.
 */
#include "events/basketball/Referee.h"

#include "events/basketball/BS2BasketGame.h"
#include "events/basketball/Graphics.h"
#include "events/basketball/court/Court.h"
#include "events/records/PlayRecords.h"
#include "events/round/Combo.h"
#include "events/round/Dice.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RV_Util.h"

using namespace engine;

namespace {

using Tuning = BS2GameInformation;

constexpr int kPointsPerCombo = 400;
constexpr int kGaugeGains = 5;
constexpr int kComboCalls = 6;
constexpr int kMissesBeforeHint = 3;

// Touches of the rim or the board.
constexpr int kMostHitsOfCleanShot = 2;
constexpr int kLeastHitsOfLuckyShot = 7;

}  // namespace

Referee::Referee(BasketGame& scene, Node& screen, Court& court, Graphics& graphics)
    : scene_(scene), info_(scene.info()), screen_(screen), court_(court), graphics_(graphics) {}

bool Referee::inFever() const {
    return scene_.fever().isOn();
}

void Referee::checkGoal(float now) {
    for (BallBase& ball : court_.balls()) {
        // lastPos moves on in each frame, even for a ball that has scored, so the test spans just
        // one frame's flight.
        const Vec2 previous = std::exchange(ball.lastPos, ball.position());
        if (!ball.goal && court_.ring().isGoal(previous, ball.position())) {
            onGoal(ball, now);
        }
    }
}

void Referee::onGoal(BallBase& ball, float now) {
    const auto luck = static_cast<float>(drawBelow(kGaugeGains));
    scene_.incFever(luck + (inFever() ? Tuning::INC_VALUE_IN_ZERO : Tuning::INC_VALUE_IN_NORMAL));
    playSound("se_wagnet04.mp3");
    info_.missStreak = 0;

    // Raised before the points are worked out: the first goal scores 400 * 1 and the third in a
    // row 400 * 3, each times the fever's factor.
    bs2play->combo += 1;
    if (!shoutForCombo(bs2play->combo, inFever())) {
        playPraise();
    }
    ++info_.phaseGoals;
    scene_.showCombo();

    const int points = comboScore(bs2play->combo);
    bs2play->addScore(points);
    scene_.uiUpdate(points);

    ball.goal = true;
    ball.goalTime = now;
    ball.bringToFront();
    court_.ring().goalInEffect();

    // Further goals may find the fever due while the backdrop still wipes in; feverComing_ keeps
    // them from starting a second wipe.
    if (scene_.fever().isDue() && !std::exchange(feverComing_, true)) {
        graphics_.wipeFeverIn([this] { onZeroArea(); });
    }
}

int Referee::comboScore(int combo) const {
    return kPointsPerCombo * combo * scene_.fever().scoreFactor();
}

void Referee::judgeCleanShot(float now) {
    for (BallBase& ball : court_.balls()) {
        // The exchange comes last, so the mark is set only when the 0.3 s are over, and a goal is
        // judged once.
        if (ball.goal && ball.goalTime + Tuning::AFTER_JUDGE_TIME <= now && !std::exchange(ball.judged, true)) {
            judge(ball);
        }
    }
}

void Referee::judge(const BallBase& ball) {
    if (ball.rimHits <= kMostHitsOfCleanShot) {
        graphics_.showClean();
    } else if (ball.rimHits >= kLeastHitsOfLuckyShot) {
        graphics_.showLucky();
    } else if (bs2play->combo > 1 && bs2play->combo < 5) {
        playSound(RV_Util::stringWithFormat("se_combo%d.mp3", 1 + drawBelow(kComboCalls)));
    }
}

void Referee::onNoGoal() {
    // An absorbed miss leaves gauge, combo and miss streak as they were.
    if (shield_.absorb()) {
        Shield::flash(screen_);
        return;
    }
    scene_.incFever(inFever() ? Tuning::NOGOAL_DEC_VALUE_IN_ZERO : Tuning::NOGOAL_DEC_VALUE_IN_NORMAL);
    breakCombo(*bs2play);
    if (++info_.missStreak == kMissesBeforeHint) {
        info_.missStreak = 0;
        graphics_.showHint(court_.ring().tipGuide());
    }
}

void Referee::drainFever() {
    if (scene_.fever().drain(Tuning::ZERO_DEC_VALUE)) {
        onExitZeroArea();
    }
}

void Referee::onZeroArea() {
    feverComing_ = false;
    scene_.fever().enter("se_crowd01.mp3");
    // Goals made during the wipe do not count towards the ring's movement.
    info_.phaseGoals = 0;
    court_.coins().open();
}

void Referee::onExitZeroArea() {
    scene_.fever().leave();
    graphics_.wipeFeverOut();
    if (playInfo->uses(item::kFirst)) {
        info_.tipInReady = true;
        scene_.showTipInSprite();
    }
    court_.coins().removeAllCoin();
}
