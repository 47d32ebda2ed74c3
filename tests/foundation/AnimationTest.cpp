/*
 * These tests advance the game by counted frames or seconds and compare which picture of a sheet a
 * sprite then shows. The sheet is cut from an ordinary image, and indexOf turns the rectangle of
 * the current frame back into its number. The first tests cover looping and finite runs, the next
 * ones AdvanceSprite with its stretches, rates and end callbacks. A button that shrinks under the
 * finger and the plain number easing of LinearEase come last.
 */
#include "engine/scene/Layer.h"
#include "foundation/animation/AdvanceSprite.h"
#include "foundation/animation/LinearEase.h"
#include "foundation/animation/SceneUtil.h"
#include "foundation/widgets/MenuItemImageDown.h"
#include "foundation/widgets/PriorityMenu.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Any picture can be cut up. A frame of this sheet lasts six frames of the game.
constexpr Sheet kSheet{.file = "alert.png", .columns = 4, .frames = 6, .size = {50, 40}, .delay = 0.1F};

class Animations : public EngineTest {
protected:
    static int indexOf(const Sprite& sprite) {
        const Rect& rect = sprite.frame().rect;
        // Rows hold four frames of 50 by 40 points. A rectangle at x = 50, y = 40 gives 1 + 1 * 4
        // = 5.
        return static_cast<int>(rect.x / 50 + rect.y / 40 * 4);
    }

    // Steps before each look, so the first entry is what the sprite shows after framesApart frames
    // and not what it shows now.
    std::vector<int> watch(const Sprite& sprite, int looks, int framesApart = 1) {
        std::vector<int> shown;
        for (int look = 0; look < looks; ++look) {
            step(framesApart);
            shown.push_back(indexOf(sprite));
        }
        return shown;
    }

    AdvanceSprite* advanceSprite() {
        auto* sprite = stage->addChild(create<AdvanceSprite>());
        sprite->addFrames(SceneUtil::framesOf(kSheet));
        return sprite;
    }

    Layer* stage = show(create<Layer>());
};

TEST_F(Animations, ASheetLoopsRowByRow) {
    const Sprite* sprite = playLooping(*stage, kSheet, {100, 100});
    // Half a picture's time moves every look to the middle of a picture, away from the moment of
    // change. The first look comes after 3 + 6 = 9 game frames, which is picture 1.
    step(3);
    EXPECT_THAT(watch(*sprite, 8, 6), ElementsAre(1, 2, 3, 4, 5, 0, 1, 2));
}

TEST_F(Animations, OneRunKeepsItsLastFrameARepeatRestoresTheFirstAndAOneShotLeaves) {
    const auto start = [this](SceneUtil::Animated animated) {
        animated.sprite->run(std::move(animated.action));
        return stage->addChild(animated.sprite);
    };
    const Sprite* once = start(SceneUtil::playAnimation(kSheet, false));
    const Sprite* twice = start(SceneUtil::playAnimation(kSheet, 2));
    // The sprite takes itself off the stage, so a Ref keeps it alive for the checks that follow.
    const Ref<Sprite> oneShot = playOnce(*stage, kSheet, {100, 100}, 0, 2);
    // One run takes 6 * 0.1 = 0.6 seconds and two take 1.2. The looks at 1.15 and 1.25 seconds lie
    // just before and just after the end of the second run.
    wait(1.15F);
    EXPECT_EQ(indexOf(*twice), 5);
    EXPECT_TRUE(oneShot->isOnStage());
    wait(0.1F);
    EXPECT_EQ(indexOf(*once), 5);
    EXPECT_EQ(indexOf(*twice), 0);
    EXPECT_FALSE(oneShot->isOnStage());
}

TEST_F(Animations, AnAdvanceSpritePlaysTheStretchItIsGiven) {
    struct Case {
        int first, last, repeat, fps;
        bool pingPong;
        std::vector<int> shown;
    };
    for (const Case& c :
         {Case{0, 3, AdvanceSprite::kEndless, 60, false, {0, 1, 2, 0, 1, 2, 0}},
          Case{2, 4, 2, 60, false, {2, 3, 2, 3, 3, 3, 3}}, Case{6, 3, 1, 30, false, {0, 4, 4, 3, 3, 2, 2}},
          Case{0, 6, 1, 190, false, {2, 5, 5, 5, 5, 5, 5}}, Case{2, 4, 2, 60, true, {2, 3, 2, 1, 2, 3, 2}},
          Case{0, 3, 1, AdvanceSprite::kSameRate, false, {0, 0, 0, 0, 0, 0, 0}}}) {
        AdvanceSprite* sprite = advanceSprite();
        sprite->startAnimation(c.first, c.last, c.repeat, {}, c.fps, c.pingPong);
        EXPECT_EQ(watch(*sprite, 7), c.shown) << c.first << " to " << c.last << " at " << c.fps;
    }
}

TEST_F(Animations, AnAdvanceSpriteCanStartItsNextAnimationFromTheEndOfTheLast) {
    const Ref<AdvanceSprite> sprite = advanceSprite();
    int ends = 0;
    const auto end = [&] { ++ends; };
    const auto goOn = [&] {
        // Called from the end of the first animation, so starting anew inside the callback must
        // not be undone when it returns. The rate of 60 carries over, and 4 follows 2 without a
        // pause.
        sprite->startAnimation(4, 6, 1, end, AdvanceSprite::kSameRate, false, /*removeOnEnd=*/true);
    };
    sprite->startAnimation(1, 3, 1, goOn, 60);
    EXPECT_THAT(watch(*sprite, 6), ElementsAre(1, 2, 4, 5, 5, 5));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(sprite->isOnStage());
}

TEST_F(Animations, AButtonShrinksUnderTheFingerAndRecoversEvenFromAQuickTap) {
    int taps = 0;
    auto* button = MenuItemImageDown::itemFromNormalImage("dialogbutton.png", [&] { ++taps; });
    stage->addChild(PriorityMenu::menuWithItems(0, {button}), {100, 100});
    press({100, 100});
    wait(0.1F);
    EXPECT_FLOAT_EQ(button->scale(), 0.9F);
    lift({100, 100});
    wait(0.1F);
    EXPECT_FLOAT_EQ(button->scale(), 1);

    // The finger lifts before the shrinking is done. Growing back has to end at 1 and not at a
    // size that depends on where it began.
    tap({100, 100});
    wait(0.1F);
    EXPECT_FLOAT_EQ(button->scale(), 1);
    EXPECT_EQ(taps, 2);
}

TEST(LinearEasing, MovesSteadilyFromWhereItIsAndStopsOnTheTarget) {
    LinearEase ease(10);
    const auto after = [&](float seconds) {
        ease.step(seconds);
        return ease.current();
    };
    ease.setTarget(20, 2);
    // From 10 to 20 in 2 seconds is 5 a second, so half a second gives 12.5. The new target then
    // starts from 12.5 and not from 10: it falls 10 a second and reaches 7.5.
    EXPECT_EQ(after(0.5F), 12.5F);
    ease.setTarget(2.5F, 1);
    EXPECT_EQ(after(0.5F), 7.5F);
    // Three more seconds at that speed would lead to -22.5, so the step has to stop at the target.
    EXPECT_EQ(after(3), 2.5F);
    EXPECT_EQ(after(1), 2.5F);
    // A duration of 0 must jump to the target even in a step of 0 seconds, where a plain division
    // would be 0 by 0.
    ease.setTarget(9, 0);
    EXPECT_EQ(after(0), 9);
}

}  // namespace
