/*
 * Runs a round of hurdles by moving the track under a runner who keeps his place across the
 * screen. The constructor wires the parts together, onTransitionEnded() sets the stage and starts
 * the opening, and finishGo() then unblocks the input and schedules gameTest(), the step of the
 * round. Touches go straight to jump_, whose effect shows when the step moves the runner. The
 * rules share their state through the references handed out by parts().
 */
#include "events/hurdles/GameScene.h"

#include "events/hurdles/view/CourseLayout.h"
#include "events/records/PlayRecords.h"
#include "events/round/Dice.h"
#include "events/round/ItemParade.h"
#include "events/round/Opening.h"
#include "events/round/Round.h"
#include "events/round/TimeOver.h"
#include "shell/common/PauseLayer.h"
#include "shell/items/EventShops.h"

using namespace engine;

namespace {

using HWPauseLayer = EventPauseLayer<HurdleShop>;

constexpr ParadeIcons kItemIcons{.item1 = "item_highhurdle1_1.png", .item2 = "item_wideview1_1.png"};
// The track rushes on to where a fallen runner comes back.
constexpr float kRushFactor = 6;
constexpr float kRandomSoundInterval = 1;
// In seconds: 20 to 29.
constexpr int kShortestRandomWait = 20;
constexpr int kRandomWaitSpread = 10;

}  // namespace

// The members are built in the order of their declaration. When fever_ receives the parts,
// scoring_ is named among them but not yet built, so a constructor may keep what parts() gives it
// but must not use it yet.
GameScene::GameScene(HurdleMapLayer* map)
    : gameLayer_(addChild(create<Layer>(), course::kWorldZ)),
      uiLayer_(addChild(create<Layer>(), course::kDisplayZ)),
      pauseButton_(addPauseButton(*this, *this, course::kPauseButtonZ)),
      map_(map),
      runner_(Player1::node()),
      camera_(*gameLayer_, info_),
      jump_(*runner_, *map_),
      clock_(*this, *uiLayer_, course::kClockZ, info_.INIT_GAME_TIME),
      fever_(parts(), *uiLayer_),
      scoring_(parts(), *uiLayer_),
      contacts_(parts()),
      falls_(parts()) {
    beginRound(*this);
}

RunParts GameScene::parts() {
    return {*this, info_, *map_, *runner_, camera_, jump_, clock_, shield_, fever_, scoring_};
}

void GameScene::PAUSE() {
    openPauseLayer(*this, HWPauseLayer::node());
}

// Touches are enabled during the opening, but inputBlocked_ keeps them from the runner until
// finishGo(). The score display is scheduled apart from gameTest(), so it does not wait for the
// go.
void GameScene::onTransitionEnded() {
    hwplay->elapsed = 0;
    initHurdleMapAndPlayer();
    setBackground();
    const auto sound = [this](float) { randomSound(); };
    schedule("randomSound", sound, kRandomSoundInterval);
    setTouchEnabled(true);
    playOpening(*this, [this] { finishGo(); });
    paradeItems(*this, kItemIcons);
    const auto status = [this](float) { displayStatus(); };
    schedule("displayStatus", status, kStep);
}

void GameScene::initHurdleMapAndPlayer() {
    // Has to precede the addChild() below, so that the map has the record when it makes its first
    // screen.
    map_->setInformation(info_);
    // The map makes its first screen as it comes on stage.
    gameLayer_->addChild(map_.get());
    // He has no footing yet. He lands in the second step, and that starts his stride.
    gameLayer_->addChild(runner_.get(), {HWGameInformation::kRunnerX, static_cast<float>(map_->getFirstAttitude())});
}

// The crowd's call at a random moment has no sound. Only the draws of its waits are kept, in their place among the
// round's draws.
void GameScene::randomSound() {
    // Called once a second. The first call draws at once, and as the drawing call also counts
    // down, a wait of 24 puts the next draw exactly 24 seconds later.
    if (secondsToRandomSound_ <= 0) {
        secondsToRandomSound_ = kShortestRandomWait + drawBelow(kRandomWaitSpread);
    }
    --secondsToRandomSound_;
}

void GameScene::finishGo() {
    inputBlocked_ = false;
    schedule("gameTest", [this](float) { gameTest(); });
}

// First the track is renewed and everything is moved, then the rules judge contacts and falls, so
// they see the positions of this step and not of the one before.
void GameScene::gameTest() {
    hwplay->elapsed += kStep;

    map_->createObstacle(camera_.scale());
    map_->createSprite(camera_.scale());
    map_->removeSprite();

    moveMap();
    jump_.moveMan(kStep);
    // Takes the plain speed, so the scenery does not join in when moveMap() rushes the track past
    // a fallen runner.
    moveBackground(info_.speed());
    camera_.translation(kStep);

    contacts_.crashCheck();
    falls_.unjiCheck();
    timeCheck();
    jump_.resJumpCheck();
    fever_.drain();
}

// The speed is a distance per step, so it is not multiplied by kStep: at a speed of 4 the track
// moves 4 points, or 24 while the runner is down. He is a child of gameLayer_ and not of the map,
// so this does not carry him along.
void GameScene::moveMap() {
    info_.adjustRunSpeed(kStep);
    const float distance = info_.speed() * (runner_->isDown() ? kRushFactor : 1);
    map_->setPosition(map_->position() - Vec2{distance, 0});
}

void GameScene::timeCheck() {
    fever_.advance(kStep);
    if (clock_.step()) {
        playTimeOver(*this, *pauseButton_, course::kEffectsZ, WeekRequest::FailureTexts::Korean);
    }
}

void GameScene::displayStatus() {
    scoring_.updateScoreFnt();
}

// The touch is claimed even while the input is blocked. One that begins before the go and ends
// after it therefore reaches release() without a press().
bool GameScene::touchBegan(const Touch& /*touch*/) {
    if (!inputBlocked_) {
        jump_.press();
    }
    return true;
}

void GameScene::touchEnded(const Touch& /*touch*/) {
    if (!inputBlocked_) {
        jump_.release();
    }
}
