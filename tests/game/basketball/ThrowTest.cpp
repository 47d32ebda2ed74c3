/*
 * Checks the way from a drag to a ball in flight: when letting go throws, how fast, what the guide
 * foretells and how the view follows. Most tests aim, note the guide or the view, then end the aim
 * and compare. However an aim ends, it must leave neither dots nor a shifted view. The places of
 * new balls are tried at the end, without a round.
 */
#include <random>

#include "events/basketball/court/BallSpawn.h"
#include "game/basketball/BasketballTest.h"

using namespace engine;

namespace {

using BasketballThrow = BasketballTest;

TEST_F(BasketballThrow, NeedsMoreThanATapOrATwitch) {
    struct Case {
        int frames;
        float pull;
        bool throws;
    };
    start();
    // Both the time and the pull must be enough: 5 frames fail despite 100 points, 20 frames fail
    // with 30 points, and 7 frames with 31 points throw.
    for (const Case& c : {Case{5, 100, false}, Case{20, 30, false}, Case{7, 31, true}}) {
        const int before = heard("throw.mp3");
        press(kGrip);
        step(c.frames);
        moveTo(kGrip + Vec2{c.pull, 0});
        lift(kGrip + Vec2{c.pull, 0});
        EXPECT_EQ(heard("throw.mp3") > before, c.throws) << c.frames << " frames, " << c.pull << " points";
    }
}

TEST_F(BasketballThrow, SendsTheBallAgainstTheDragAtNoMoreThanTopSpeed) {
    start();
    const Vec2 from = ball();
    const Ref<Node> thrown = spritesOf("ball_shadow.png").back();
    drag({100, 290}, {420, 50});
    // The drag is (320, -240), 400 points long. Its opposite at a speed of 1200 is (-960, 720),
    // and one frame covers 0.02 of that: (-19.2, 14.4).
    EXPECT_LT((thrown->position() - (from + Vec2{-960, 720} * 0.02F)).length(), 0.01F);
}

TEST_F(BasketballThrow, FollowsTheDotsOfTheGuide) {
    start();
    const Vec2 velocity{-240, 480};
    const Ref<Node> thrown = spritesOf("ball_shadow.png").back();
    aim(velocity);
    step();
    screenshot("basketball-aiming");
    const std::vector<Vec2> guide = dots();
    // 0.2 s and 0.65 of a flight of 1.2 s, at a dot for each 0.05 s.
    ASSERT_EQ(guide.size(), 20U);
    EXPECT_FALSE(screen::shows("tracer_item.png"));

    lift(BasketballPlayer::pullFor(velocity));
    // Each dot is the ball's exact place two frames after the one before. The places were copied
    // before the lift, since the dots go soon after it.
    for (const Vec2 dot : guide) {
        step(2);
        EXPECT_EQ(thrown->position(), dot);
    }
    wait(0.4F);
    EXPECT_THAT(dots(), testing::IsEmpty());
}

TEST_F(BasketballThrow, TheLongGuideAddsMarkersOnThePath) {
    start({item::kSecond});
    const Vec2 velocity{-200, 480};
    const Ref<Node> thrown = spritesOf("ball_shadow.png").back();
    aim(velocity);
    step();
    screenshot("basketball-long-guide");
    const std::vector<Sprite*> markers = spritesOf("tracer_item.png");
    ASSERT_THAT(markers.size(), testing::AnyOf(3U, 4U));
    const Vec2 firstMarker = markers.front()->position();
    const int dotCount = static_cast<int>(dots().size());

    lift(BasketballPlayer::pullFor(velocity));
    // The first marker stands where the next dot would be, so after 20 dots the ball reaches it at
    // frame 42.
    step(2 * (dotCount + 1));
    EXPECT_EQ(thrown->position(), firstMarker);
    wait(0.5F);
    EXPECT_THAT(spritesOf("tracer_item.png"), testing::IsEmpty());
}

TEST_F(BasketballThrow, TheViewFollowsAHighPathAndComesBack) {
    start();
    const float height = ball().y;
    aim({0, -800});
    EXPECT_EQ(viewDrop(), 0) << "a throw at the floor has no top to show";

    moveTo(BasketballPlayer::pullFor({-120, 760}));
    step();
    screenshot("basketball-high-path");
    // 361 is the height the throw gains. Speed falls by 16 in each 0.02 s, which is 800 a second,
    // and 760 * 760 / (2 * 800) = 361.
    EXPECT_NEAR(viewDrop(), height + 361 + 15 - 400, 0.01F);

    lift(BasketballPlayer::pullFor({-120, 760}));
    wait(0.6F);
    EXPECT_EQ(viewDrop(), 0);
}

TEST_F(BasketballThrow, IgnoresASecondFinger) {
    start();
    aim({-200, 400});
    const std::vector<Vec2> guide = dots();
    press({100, 200}, 1);
    step(10);
    moveTo({200, 100}, 1);
    lift({200, 100}, 1);
    EXPECT_EQ(dots(), guide);
    EXPECT_EQ(heard("throw.mp3"), 0);

    lift(BasketballPlayer::pullFor({-200, 400}));
    EXPECT_EQ(heard("throw.mp3"), 1);
}

TEST_F(BasketballThrow, AnAimThatIsGivenUpLeavesNoGuideAndBringsTheViewBack) {
    struct Case {
        const char* name;
        std::function<void()> giveUp;
        bool asksForTouch;
    };
    start();
    // The point is copied into the inner function, which runs after this one has returned; a
    // reference to it would dangle.
    const auto movingTo = [&](Vec2 point) { return [&, point] { moveTo(point); }; };
    for (const Case& c : {
             Case{"left edge", movingTo({24, 100}), true},
             Case{"bottom edge", movingTo({250, 12}), true},
             Case{"cancelled", [&] { cancel(kGrip); }, false},
             Case{"time over", [&] { ASSERT_TRUE(runUntilHeard("timeover.mp3", 43 * 60)); }, false},
         }) {
        SCOPED_TRACE(c.name);
        aim({-100, 800});
        // Unless the view has moved, the check that it comes back would prove nothing.
        ASSERT_GT(viewDrop(), 0);
        c.giveUp();
        EXPECT_EQ(screen::shows("touchhere.png"), c.asksForTouch);
        if (c.asksForTouch) {
            wait(0.8F);
            screenshot("basketball-touch-here");
        }
        lift({250, 100});
        wait(2);
        EXPECT_EQ(heard("throw.mp3"), 0);
        EXPECT_THAT(dots(), testing::IsEmpty());
        EXPECT_EQ(viewDrop(), 0);
    }
}

TEST_F(BasketballThrow, SurvivesTouchesAtAnyPlaceAndMoment) {
    // The seed is fixed, so each run makes the same touches.
    std::mt19937 chance(7);
    const auto below = [&](int bound) { return static_cast<int>(chance() % bound); };
    const auto flail = [&](int frames) {
        for (int frame = 0; frame < frames && playInfo->runningGame; ++frame) {
            const Vec2 place{static_cast<float>(below(560) - 40), static_cast<float>(below(400) - 40)};
            const int finger = below(3);
            // The pause layer's buttons would leave the round.
            const bool paused = screen::shows("stop_back.png");
            if (const int deed = below(10); deed < 2) {
                press(paused ? Vec2{20, 20} : place, finger);
            } else if (deed < 7) {
                moveTo(place, finger);
            } else if (deed < 9) {
                lift(place, finger);
            } else {
                cancel(place, finger);
            }
            step();
            // The background brings up the pause layer at frame 300, and the tap at frame 350
            // takes it away. In 1400 frames the last pause comes at 1100 and ends at 1150, so play
            // is going on when the flailing stops.
            if (frame % 400 == 300) {
                goToBackground();
                comeToForeground();
            } else if (paused && frame % 50 == 0) {
                tapPicture("stop_continue.png");
            }
        }
    };
    enterRound(gamecode::kBasketball, {item::kFirst, item::kSecond, item::kShield});
    flail(1400);
    EXPECT_GT(heard("throw.mp3"), 10);

    // A finger that is still down could get in the way of the throw in score() below.
    for (int finger = 0; finger < 3; ++finger) {
        cancel({}, finger);
    }
    ASSERT_FALSE(screen::shows("stop_back.png"));
    wait(3);
    EXPECT_THAT(dots(), testing::IsEmpty());
    EXPECT_EQ(viewDrop(), 0);
    score();

    flail(4000);
    EXPECT_EQ(playInfo->runningGame, nullptr);
}

TEST(BallSpawn, MovesAwayFromTheRingAsTheComboGrows) {
    struct Case {
        int combo;
        float nearest, farthest;
    };
    srand48(1);
    // The middle moves with the combo, and x reaches 130 to either side of it, cut off at 240 and
    // 500. Combo 4 has its middle at 283 and so reaches 413; combo 13 has it at 413 and runs from
    // 283 to the cut.
    for (const Case& c : {Case{0, 240, 370}, Case{3, 240, 370}, Case{4, 240, 413}, Case{13, 283, 500},
                          Case{24, 413, 500}, Case{25, 456, 500}, Case{900, 456, 500}}) {
        std::vector<float> xs;
        std::vector<float> ys;
        for (int draw = 0; draw < 5000; ++draw) {
            const Vec2 place = selectBallPosition(c.combo);
            xs.push_back(place.x);
            ys.push_back(place.y);
        }
        // A place at the very end is seldom drawn, so the extremes may fall up to 8 short. The
        // height has just 150 whole values, and 5000 draws meet both ends.
        EXPECT_NEAR(std::ranges::min(xs), c.nearest + 4, 4) << c.combo;
        EXPECT_NEAR(std::ranges::max(xs), c.farthest - 4, 4) << c.combo;
        EXPECT_EQ(std::ranges::min(ys), 100);
        EXPECT_EQ(std::ranges::max(ys), 249);
    }
}

}  // namespace
