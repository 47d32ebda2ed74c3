/*
 * Plays basketball fevers from the goals that fill the gauge to the frame that empties it, and
 * checks the ring's ride, the coins, the music and what stays behind. For a moving ring, rideSpeed
 * measures one frame's step and scoreOnTheRide aims at where the ring will be. A fever must first
 * be earned with scoreUntilFever, and gauge, ring and combo then carry over within the round.
 */
#include "game/basketball/BasketballTest.h"

using namespace engine;

namespace {

class BasketballFever : public BasketballTest {
public:
    // Those that hang on the court, not those that fly to the purse.
    static int coins() {
        return static_cast<int>(std::ranges::count_if(spritesOf("coin.png"), [](const Sprite* coin) {
            return dynamic_cast<SpriteBatch*>(coin->parent()) != nullptr;
        }));
    }

    // How far the ring rode in the latest frame; up is positive.
    float rideSpeed() {
        const float before = rim().y;
        // Costs a frame, so the round moves on with each reading.
        step();
        return rim().y - before;
    }

    // Leads the ring on its ride, which turns at 130 and 250. Answers whether the ball went in.
    bool scoreOnTheRide() {
        const float speed = rideSpeed();
        float y = rim().y + speed * (kLobFrames + 8);
        // Folds a place beyond a turn back into the ride: 120 becomes 140, and 260 becomes 240.
        y = y < 130 ? 260 - y : std::min(y, 500 - y);
        throwBall(lobAt({rim().x, y}));
        return runUntilHeard(kSwish, kLobFrames + 10);
    }
};

TEST_F(BasketballFever, StopsTheClockMovesTheRingAndDoublesThePointsUntilItHasDrained) {
    start();
    scoreUntilFever();
    EXPECT_EQ(audio().music, "RetroSpace.mp3");
    EXPECT_THAT(std::vector(audio().effects.end() - 2, audio().effects.end()),
                testing::ElementsAre("se_crowd01.mp3", "fever.mp3"));
    const std::vector<std::string> clockText = screen::textsIn("time1.fnt");
    const float top = rim().y;
    // 100 frames drain 6 from the gauge and lower the ring by 20, which is 0.06 and 0.2 a frame.
    step(100);
    EXPECT_NEAR(gauge(), 94, 0.1F);
    EXPECT_NEAR(rim().y, top - 20, 0.3F);

    const int before = bs2play->score;
    score();
    EXPECT_EQ(bs2play->score - before, 800 * bs2play->combo);

    float lowest = top;
    ASSERT_TRUE(runUntil(
        [&] {
            lowest = std::min(lowest, rim().y);
            return heard("exitzero.mp3") > 0;
        },
        28 * 60));
    EXPECT_EQ(lowest, 130);
    EXPECT_EQ(screen::textsIn("time1.fnt"), clockText);
    EXPECT_EQ(audio().music, "hotshots.mp3");
    EXPECT_EQ(coins(), 0);

    step();
    const Vec2 stoppedAt = rim();
    score();
    EXPECT_EQ(rim(), stoppedAt);
    EXPECT_FALSE(BasketballPlayer::seesFever());
}

TEST_F(BasketballFever, TheRingRidesFasterWithEachGoalOfItUpToSevenTenthsAFrame) {
    start();
    scoreUntilFever();
    EXPECT_NEAR(rideSpeed(), -0.2F, 0.001F) << "the goals before the fever do not count";
    int goals = 0;
    // The speed grows by 0.05 a goal from 0.2 and reaches 0.7 at the tenth, so the last two goals
    // test the limit. A throw that fails is tried again, within 20 throws.
    for (int shot = 0; goals < 12; ++shot) {
        ASSERT_LT(shot, 20);
        ASSERT_EQ(heard("exitzero.mp3"), 0);
        if (!scoreOnTheRide()) {
            continue;
        }
        ++goals;
        step(2);
        // A frame at a turn rides less far.
        if (const float y = rim().y; y > 131 && y < 249) {
            EXPECT_NEAR(std::abs(rideSpeed()), std::min(0.05F * static_cast<float>(goals) + 0.2F, 0.7F), 0.001F)
                << goals;
        }
    }
}

TEST_F(BasketballFever, TheRingGoesOnTheWayItWasRidingAtTheNextFeverAndTurnsAtTheTop) {
    start();
    scoreUntilFever();
    // The first fever ends with the ring on its way up.
    ASSERT_TRUE(runUntil([] { return rim().y == 130; }, 700));
    step(10);
    ASSERT_GT(rideSpeed(), 0);
    // Misses empty the gauge quickly, so the fever ends before the ring is back at the top.
    while (heard("exitzero.mp3") == 0 && !HasFailure()) {
        miss();
    }
    ASSERT_LT(rim().y, 200);

    scoreUntilFever();
    EXPECT_NEAR(rideSpeed(), 0.2F, 0.001F);
    float highest = 0;
    // At 0.2 a frame the 120 from turn to turn take 600 frames. The wait ends on the first frame
    // down, hence the 249.8 below.
    ASSERT_TRUE(runUntil(
        [&] {
            highest = std::max(highest, rim().y);
            return rim().y < highest;
        },
        700));
    EXPECT_EQ(highest, 250);
    EXPECT_NEAR(rim().y, 249.8F, 0.001F);
}

TEST_F(BasketballFever, AMissCostsAQuarterOfTheGauge) {
    start();
    scoreUntilFever();
    miss();
    // 25 for the miss and about 3 for the frames it takes: 72, 44, 16, and the fourth miss empties
    // it.
    EXPECT_NEAR(gauge(), 72, 3);
    miss();
    miss();
    EXPECT_EQ(heard("exitzero.mp3"), 0);
    miss();
    EXPECT_EQ(heard("exitzero.mp3"), 1);
}

TEST_F(BasketballFever, EachThrowOpensTheNextAreaOfCoins) {
    start();
    scoreUntilFever();
    EXPECT_EQ(coins(), 10);
    // The first throw adds nothing to the 10 coins, the next two add 10 and 35, and the fourth
    // adds none.
    for (const int expected : {10, 20, 55, 55}) {
        throwBall({40, 400});
        EXPECT_EQ(coins(), expected);
    }
    step(10);
    aim(lobAt(rim()));
    step();
    screenshot("basketball-fever-aiming");
    moveTo(BasketballPlayer::pullFor({-100, 1100}));
    step();
    EXPECT_TRUE(BasketballPlayer::seesFever()) << "the backdrop reaches as high as the view";
    screenshot("basketball-fever-sky");
}

TEST_F(BasketballFever, CoinsAreSavedAtOnceButOnlyTakenBeforeTheFirstBounce) {
    saveData->setKeyValue(savekey::kGold, 100);
    start();
    scoreUntilFever();
    wait(5);

    // Off the floor and up through the lowest area.
    const Ref<Node> bounced = throwBall({(185 - ball().x) / 0.45F, -700});
    ASSERT_TRUE(runUntil([&] { return Rect{120, 188, 124, 31}.contains(bounced->position()); }));
    step(10);
    EXPECT_EQ(playInfo->roundGold, 0);

    throwBall(BasketballPlayer::lob(ball(), {180, 200}, 30));
    // Counted after the throw, as a throw may hang out more coins.
    const int hanging = coins();
    step(32);
    screenshot("basketball-fever-coins");
    const int taken = playInfo->roundGold;
    EXPECT_GT(taken, 0);
    EXPECT_EQ(coins(), hanging - taken);
    EXPECT_EQ(storedInt(savekey::kGold), 100 + taken);
    EXPECT_THAT(screen::textsIn("main1.fnt"), testing::ElementsAre(std::to_string(taken)));
}

TEST_F(BasketballFever, BeginsOnceWhenASecondGoalFallsWhileItsBackdropWipesIn) {
    start();
    // A goal brings at least 8, so from 92 on the next one fills the gauge.
    while (gauge() < 92 && !HasFailure()) {
        score();
    }
    ASSERT_LT(gauge(), 100);
    const int goals = heard(kSwish);
    throwBall(lobAt(rim()));
    step(10);
    throwBall(lobAt(rim()));
    ASSERT_TRUE(runUntilHeard("fever.mp3"));
    ASSERT_EQ(heard(kSwish), goals + 2);
    wait(1);
    EXPECT_EQ(heard("fever.mp3"), 1);
}

TEST_F(BasketballFever, LeavingWithBallsInTheAirCoinsOutAndRemovalsPendingLeavesNothingBehind) {
    start();
    // The measure for the end: a round begun after leaving must hold exactly as many nodes.
    const std::size_t nodesOfAFreshRound = Node::liveCount();
    scoreUntilFever();
    miss();
    ASSERT_TRUE(runUntilHeard("bounce.mp3"));
    throwBall(lobAt(rim()));
    throwBall(lobAt(rim()));
    aim({-100, 800});
    step(10);
    ASSERT_GT(coins(), 0);

    // Finger 1 works the menu because the first finger still holds the ball; that one is lifted
    // only when the round is gone.
    press({34, 285}, 1);
    lift({34, 285}, 1);
    step();
    press(screen::centreOf(*screen::sprite("stop_home.png")), 1);
    lift(screen::centreOf(*screen::sprite("stop_home.png")), 1);
    ASSERT_TRUE(runUntil([] { return playInfo->header != nullptr; }));
    EXPECT_EQ(playInfo->runningGame, nullptr);
    lift(kGrip);
    wait(3);

    start();
    EXPECT_EQ(Node::liveCount(), nodesOfAFreshRound);
}

}  // namespace
