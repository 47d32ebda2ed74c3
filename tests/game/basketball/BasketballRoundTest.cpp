/*
 * Plays basketball rounds as a whole: the way from the hub and back, the clock, the courts and the
 * random draws. The score is checked from outside, by adding up the sounds that the round played,
 * and two rounds are compared by score, sounds and the ball's course. Where rounds follow each
 * other in one test, the list of sounds is cleared before it is counted or compared.
 */
#include <set>

#include "events/records/RecordStore.h"
#include "game/basketball/BasketballTest.h"

using namespace engine;

namespace {

using BasketballRound = BasketballTest;

// As a spectator would keep it, from what there was to hear.
int scoreByEar(const std::vector<std::string>& sounds) {
    int total = 0;
    int combo = 0;
    int pointsPerCombo = 400;
    for (const std::string& sound : sounds) {
        if (sound == BasketballTest::kSwish) {
            // The combo rises before it counts: two goals make 400 + 800, and after a miss the
            // next brings 400 again.
            total += pointsPerCombo * ++combo;
        } else if (sound == "uhuh.mp3") {
            combo = 0;
        } else if (sound == "fever.mp3" || sound == "exitzero.mp3") {
            pointsPerCombo = sound == "fever.mp3" ? 800 : 400;
        }
    }
    return total;
}

TEST_F(BasketballRound, IsPlayedFromTheHubAndBackThroughFeverAndGold) {
    openHub();
    startFromHub(gamecode::kBasketball);
    const int goldBefore = NSDefault::getGold();
    BasketballPlayer player(*this);
    playRound(player);

    EXPECT_GE(heard("fever.mp3"), 2);
    EXPECT_GE(heard(kSwish), player.shotsAtRing() * 9 / 10);
    EXPECT_LE(heard(kSwish), player.shotsAtRing());
    EXPECT_GT(playInfo->roundGold, 0);
    EXPECT_EQ(storedInt(savekey::kGold), goldBefore + heard("se_takegold01.mp3"));

    const int expected = scoreByEar(audio().effects);
    awaitGameOver();
    ASSERT_THAT(server().received("getscores"), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(server().received("getscores").back()["score"].getInt(), expected);
    EXPECT_EQ(BS2SaveData.getMaxScore(), expected);
}

TEST_F(BasketballRound, IsTheSameForTheSameSeedAndTouches) {
    // Opens the other courts and balls, so the seed decides about them as well.
    saveData->setKeyValue(savekey::kReview, 1);
    const auto play = [this](long seed) {
        enterRound(gamecode::kBasketball, {}, seed);
        audio().effects.clear();
        BasketballPlayer player(*this);
        std::vector<Vec2> course;
        for (int frame = 0; frame < 25 * 60; ++frame) {
            player.act();
            step();
            course.push_back(spritesOf("ball_shadow.png").front()->position());
        }
        return std::tuple(static_cast<int>(bs2play->score), audio().effects, course);
    };
    const auto first = play(3);
    EXPECT_GT(heard("fever.mp3"), 0);
    EXPECT_TRUE(play(3) == first);
    EXPECT_FALSE(play(4) == first);
}

TEST_F(BasketballRound, TakesItsRandomDrawsInOrder) {
    // The court, even when there is only one; then the ball's place.
    srand48(5);
    lrand48();
    double x = 0;
    // Two draws from 0 to 2147483647 spread x from 110 to 370, and a sum that leaves it at 240 or
    // less is drawn anew. The first draw has its own statement because C++ leaves the order of a
    // sum's operands open.
    while (x <= 240) {
        const auto first = static_cast<double>(lrand48());
        x = 110 + 130 * (first + static_cast<double>(lrand48())) / 2147483647;
    }
    const auto y = static_cast<float>(100 + lrand48() % 150);
    const auto gain = static_cast<float>(8 + [] {
        // The next ball is placed before the gauge gains: the sum has to pass 2147483647, the same
        // bound as x above 240, then one draw goes to the height and the last gives 0 to 4 on top
        // of 8.
        for (bool placed = false; !placed;) {
            const long first = lrand48();
            placed = first + lrand48() > 2147483647;
        }
        lrand48();
        return lrand48() % 5;
    }());

    // Starts after the reckoning, as lrand48 has a single state in the process and a draw in
    // between would shift the rest.
    start({}, 5);
    EXPECT_LT((ball() - Vec2{static_cast<float>(x), y}).length(), 0.001F);
    score();
    EXPECT_EQ(gauge(), gain);
}

TEST_F(BasketballRound, TakesNoThrowBeforeGo) {
    enterRound(gamecode::kBasketball, {item::kFirst, item::kSecond, item::kTime});
    throwBall({-200, 400});
    wait(0.5F);
    screenshot("basketball-opening");
    EXPECT_EQ(heard("throw.mp3"), 0);
    EXPECT_TRUE(screen::reads("60"));
}

TEST_F(BasketballRound, LastsFortyThreeSecondsAndATenthMoreWithTheItem) {
    // 43 seconds at 60 frames make 2580, and a tenth more is 2838.
    for (const auto& [items, frames] : {std::pair<std::vector<std::string>, int>{{}, 2580}, {{item::kTime}, 2838}}) {
        start(items);
        audio().effects.clear();
        step(frames - 30);
        throwBall(lobAt(rim()));
        step(19);
        EXPECT_EQ(heard("timeover.mp3"), 0);
        step(6);
        EXPECT_EQ(heard("timeover.mp3"), 1);

        throwBall({200, 0});
        EXPECT_EQ(heard("throw.mp3"), 1);
        EXPECT_TRUE(runUntilHeard(kSwish)) << "a ball in the air still scores";
        screenshot("basketball-time-over");
    }
}

TEST_F(BasketballRound, HasFiveCourtsAndMoreBallsAfterTheReview) {
    std::set<int> courts;
    for (long seed = 1; seed <= 3; ++seed) {
        enterRound(gamecode::kBasketball, {}, seed);
        EXPECT_TRUE(screen::shows("back1.png") && screen::shows("ball1.png"));
    }
    saveData->setKeyValue(savekey::kReview, 1);
    int plainBalls = 0;
    for (long seed = 1; courts.size() < 5; ++seed) {
        ASSERT_LT(seed, 40);
        start({}, seed);
        if (!courts.insert(bs2play->background).second) {
            continue;
        }
        const std::string name = "back" + std::to_string(bs2play->background);
        EXPECT_TRUE(screen::shows(name + ".png"));
        plainBalls += screen::shows("ball1.png") ? 1 : 0;
        // The upward speed grows with the root of the climb left to 430: from 30 it is sqrt(1600 *
        // 400) = 800.
        aim({-150, std::sqrt(1600 * (430 - ball().y))});
        step();
        screenshot("basketball-scenery-" + std::to_string(bs2play->background));
        cancel(kGrip);
    }
    // Counted once for each of the five courts, so less than 5 means that another ball was shown
    // at least once.
    EXPECT_LT(plainBalls, 5);
}

}  // namespace
