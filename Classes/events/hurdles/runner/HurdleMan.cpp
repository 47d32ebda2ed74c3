/*
 * Shows the runner as one of three pictures, standing, running or jumping, all present from the
 * start and switched by opacity. A jump plays in two parts: the rise begins with the command, and
 * the fall when the caller reports that he has passed the top. A fever shows three effects and
 * quickens the stride, which takes hold at once if he is running and otherwise at his next run.
 */
#include "events/hurdles/runner/HurdleMan.h"

#include "events/hurdles/runner/Burst.h"
#include "foundation/animation/AdvanceSprite.h"
#include "foundation/animation/SceneUtil.h"

using namespace engine;

namespace {

constexpr Sheet kJump{.file = "hw_jumpman.png", .columns = 9, .frames = 13, .size = {55, 77}};
constexpr Sheet kRun{.file = "hw_runman.png", .columns = 10, .frames = 16, .size = {50, 75}};
constexpr Sheet kFrontGlow{.file = "hw_zero_front.png", .columns = 3, .frames = 3, .size = {125, 125}, .delay = 0.09F};
constexpr Sheet kBackGlow{.file = "hw_zero_back.png", .columns = 3, .frames = 3, .size = {90, 120}, .delay = 0.09F};

// Frames per second.
constexpr int kRunRate = 20;
constexpr int kFastRunRate = 30;
constexpr int kJumpRate = 35;
constexpr int kRewindRate = 100;

constexpr int kStrideFrames = 15;
// Where the second part of the jump takes over from the first.
constexpr int kApexFrame = 6;
constexpr int kJumpFrames = 12;

constexpr int kTrailZ = -2;
constexpr int kBackGlowZ = -1;
constexpr int kBodyZ = 1;
constexpr int kFrontGlowZ = 2;
constexpr float kGlowX = 30;  // Of its right edge.
constexpr float kTrailX = -10;

}  // namespace

void HurdleMan::initMan() {
    jumpSprite_ = createAnimation(kJump);
    runSprite_ = createAnimation(kRun);
    startSprite_ = create<Sprite>("hw_startman.png");
    for (Sprite* picture : std::initializer_list<Sprite*>{jumpSprite_, runSprite_, startSprite_}) {
        // The anchor at the bottom middle puts the feet of all pictures at one point, though they
        // differ in size: 55 by 77 for the jump, 50 by 75 for the run.
        addChild(picture, kBodyZ)->setAnchor({0.5F, 0});
    }
    // Before showFever below, which would start the stride if the run picture were not yet
    // transparent.
    setFrame(COMMAND::Stand);

    const float waist = std::floor(startSprite_->size().height / 2);
    feverEffects_ = {addGlow(kFrontGlow, waist, kFrontGlowZ), addGlow(kBackGlow, waist, kBackGlowZ),
                     addChild(Burst::burst(), {kTrailX, waist}, kTrailZ)};
    showFever(false);
}

AdvanceSprite* HurdleMan::createAnimation(const Sheet& sheet) {
    auto* sprite = create<AdvanceSprite>();
    sprite->addFrames(SceneUtil::framesOf(sheet));
    return sprite;
}

Node* HurdleMan::addGlow(const Sheet& sheet, float y, int z) {
    Sprite* glow = playLooping(*this, sheet, {kGlowX, y}, z);
    glow->setAnchor({1, 0.5F});
    return glow;
}

void HurdleMan::setFrame(COMMAND command) {
    switch (command) {
        case COMMAND::Stand:
            showOnly(startSprite_);
            break;
        case COMMAND::Run:
            showOnly(runSprite_);
            runSprite_->startAnimation(0, kStrideFrames, AdvanceSprite::kEndless, {},
                                       fastRun_ ? kFastRunRate : kRunRate);
            break;
        case COMMAND::Jump:
            showOnly(jumpSprite_);
            runSprite_->startAnimation(0, 1, 1, {}, kRewindRate);
            jumpSprite_->startAnimation(0, kApexFrame + 1, 1, {}, kJumpRate);
            break;
    }
}

void HurdleMan::decreaseManAfterJump() {
    showOnly(jumpSprite_);
    jumpSprite_->stopAnimaiton();
    jumpSprite_->startAnimation(kApexFrame, kJumpFrames, 1, {}, kJumpRate);
}

void HurdleMan::showFever(bool on) {
    for (Node* effect : feverEffects_) {
        effect->setVisible(on);
    }
    // Set before the stride is restarted, because the Run command reads it for its rate.
    fastRun_ = on;
    // Only a stride that is showing is restarted. In a jump the new rate waits for the next Run
    // command, so the jump picture is not replaced in the air.
    if (runSprite_->opacity() != 0) {
        setFrame(COMMAND::Run);
    }
}

// By opacity, since blinking works the visibility.
void HurdleMan::showOnly(const Sprite* picture) {
    for (Sprite* each : std::initializer_list<Sprite*>{jumpSprite_, runSprite_, startSprite_}) {
        each->setOpacity(each == picture ? 255 : 0);
    }
}
