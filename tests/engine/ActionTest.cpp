/*
 * Checks actions by running them on a sprite and comparing its state at chosen moments. The
 * fixture makes a fresh sprite for each test; a test hands it an action with run, moves time on
 * with step or wait, then reads its properties, its pixels or the notes its callbacks left. Sixty
 * steps make one second, and the expected numbers rest on that.
 */
#include "engine/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressBar.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Actions : public Stage {
public:
    Sprite* node = layer->addChild(create<Sprite>("red.png"));
};

TEST_F(Actions, FollowTheirEasingCurvesAndEndExactlyOnTime) {
    struct Case {
        std::function<ActionPtr(ActionPtr)> ease;
        float atQuarter, atThreeQuarters;
    };
    // A rate of 2 takes the square root of the time, so 0.25 gives 0.5 and x is 50. Easing in and
    // out at rate 3 gives (2 × 0.25)³ / 2 = 0.0625, hence 6.25. The last curve overshoots: 106.414
    // lies past the target.
    for (const Case& c : {Case{[](ActionPtr a) { return a; }, 25, 75},
                          Case{[](ActionPtr a) { return act::easeOut(std::move(a), 2); }, 50, 86.603F},
                          Case{[](ActionPtr a) { return act::easeInOut(std::move(a), 3); }, 6.25F, 93.75F},
                          Case{[](ActionPtr a) { return act::easeBackOut(std::move(a)); }, 81.741F, 106.414F}}) {
        node->setPosition({});
        node->run(c.ease(act::moveTo(1, {100, 0})));
        step(15);
        EXPECT_THAT(node->position(), IsAt(c.atQuarter, 0));
        step(30);
        EXPECT_THAT(node->position(), IsAt(c.atThreeQuarters, 0));
        step(15);
        EXPECT_EQ(node->position(), (Vec2{100, 0}));
    }
}

TEST_F(Actions, TakeTheirStartValuesWhenTheyStart) {
    node->run(
        act::sequence(act::delay(0.5F), act::together(act::bezierTo(1, {0, 80}, {100, 80}, {100, 0}), act::fadeOut(1),
                                                      act::scaleBy(0.5F, 3), act::rotateTo(1, 10))));
    step();
    // The group is still waiting behind its delay, so these become its starting values. After half
    // its second x is (-60 + 3 × 0 + 3 × 100 + 100) / 8 = 42.5.
    node->setPosition({-60, 0});
    node->setOpacity(100);
    node->setScale(2);
    node->setRotation(330);
    step(59);
    EXPECT_THAT(node->position(), IsAt(42.5F, 60));
    EXPECT_EQ(node->opacity(), 50);
    EXPECT_EQ(node->scale(), 6);
    // 330 counts as -30, because the turn to 10 goes the short way round; halfway is -10.
    EXPECT_NEAR(node->rotation(), -10, 0.01F);
}

TEST_F(Actions, SetAPropertyOutrightSoThatTwoMovesDoNotAddUp) {
    node->run(act::moveBy(1, {100, 0}));
    node->run(act::moveBy(2, {0, 100}), 7);
    wait(0.5F);
    // Each move writes the whole position from its own start, so the one run later wins: y is a
    // quarter of 100, and x stays within one frame of the first move.
    EXPECT_EQ(node->position().y, 25);
    EXPECT_LT(node->position().x, 2);
    node->stopActions(7);
    wait(0.5F);
    EXPECT_THAT(node->position(), IsAt(100, 0));
}

TEST_F(Actions, RunEachInstantStepOnceUnderAnEasingAndWhenAFrameJumpsPastIt) {
    const auto steps = [this] {
        return act::sequence(act::call(note("a")), act::moveBy(0.2F, {10, 0}),
                             act::together(act::call(note("b")), act::delay(0.2F)), act::call(note("c")));
    };
    node->run(act::easeBackOut(steps()));
    wait(1);
    EXPECT_THAT(takeHeard(), ElementsAre("a", "b", "c"));

    node->run(act::repeat(steps(), 2));
    // One frame of five seconds spans both rounds, 0.8 seconds together, and must still make each
    // call in order.
    Director::get().frame(5);
    step();
    EXPECT_THAT(heard, ElementsAre("a", "b", "c", "a", "b", "c"));
    EXPECT_THAT(node->position(), IsAt(30, 0));
}

TEST_F(Actions, LoopForeverWithoutDrifting) {
    node->run(act::forever(act::sequence(act::moveBy(0.07F, {1, 0}), act::call(note("lap")))));
    wait(70.05F);
    EXPECT_EQ(heard.size(), 1000U);
    // 70.05 / 0.07 is 1000.71 laps. A lap is 4.2 frames, so the rest of a frame must carry over
    // into the next lap.
    EXPECT_NEAR(node->position().x, 1000.7F, 0.1F);
}

TEST_F(Actions, GoNoFurtherOnceTheyHaveStoppedThemselves) {
    const auto lap = [this] {
        return act::sequence(act::call(note("lap")), act::delay(0.1F), act::call([this] { node->stopAllActions(); }));
    };
    node->run(act::forever(lap()));
    wait(1);
    node->run(act::repeat(lap(), 3));
    wait(1);
    EXPECT_THAT(takeHeard(), ElementsAre("lap", "lap"));

    // The instant step after the removal still runs, but the delay ends the chain, though it is
    // shorter than a frame.
    node->run(act::sequence(act::removeSelf(), act::call(note("at once")), act::delay(0.001F), act::call(note("no"))));
    step(2);
    EXPECT_THAT(heard, ElementsAre("at once"));
}

TEST_F(Actions, BlinkAsOftenAsAskedAndEndVisible) {
    node->run(act::blink(0.8F, 3));
    int disappearances = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const bool wasVisible = node->isVisible();
        step();
        disappearances += wasVisible && !node->isVisible();
    }
    EXPECT_EQ(disappearances, 3);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, AnimateThroughTheFramesAndKeepOrRestoreTheLast) {
    const Ref<Texture> sheet = TextureCache::get().load("flag.png");
    const Animation animation{{{sheet, {20, 0, 20, 20}}, {sheet, {40, 0, 20, 20}}}, 0.25F};
    node->run(act::animate(animation, act::AfterAnimation::RestoreFrame));
    // Read at 0.2, 0.4 and 0.6 seconds: the two frames last until 0.5, then the sprite's own
    // picture returns.
    for (const Color color : {kGreen, kBlue, kRed}) {
        wait(0.2F);
        EXPECT_EQ(pixelAt({5, 5}), color);
    }
    node->run(act::animate(animation));
    wait(1);
    EXPECT_EQ(pixelAt({5, 5}), kBlue);
}

TEST_F(Actions, DriveAProgressBar) {
    auto* bar = layer->addChild(create<ProgressBar>("flag.png"));
    bar->run(act::sequence(act::progressFromTo(1, 100, 60), act::progressTo(1, 0)));
    for (const float percentage : {80.0F, 60.0F, 30.0F, 0.0F}) {
        wait(0.5F);
        EXPECT_NEAR(bar->percentage(), percentage, 0.01F);
    }
}

}  // namespace
