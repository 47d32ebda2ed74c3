/*
 * Checks what becomes of a throw: points, praise, misses, hints, items, and two balls that meet.
 * The tests throw, let a set number of frames go by and then look at pictures, effects and
 * bs2play, so the frame counts matter. One test keeps dice of its own on the game's seed and must
 * take the same draws in the same order. The last one tries the polygon checks without a round.
 */
#include <algorithm>
#include <iterator>
#include <regex>
#include <set>

#include "events/basketball/physics/Geometry.h"
#include "fixture/GameDraws.h"
#include "foundation/sound/RVSoundEngine.h"
#include "game/basketball/BasketballTest.h"

using namespace engine;

namespace {

class BasketballGoal : public BasketballTest {
public:
    // Throws at the top of the board, and waits for the rebound.
    Ref<Node> rebound() {
        Ref<Node> thrown = throwBall(BasketballPlayer::lob(ball(), {72, 310}, 25));
        // Not an ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(runUntilHeard("se_backboard01.mp3"));
        step(10);
        return thrown;
    }
};

// A new ball's place, drawn about a middle that moves away from the ring every three goals in a row, until it lies in
// the field.
Vec2 ballPlace(GameDraws& dice, int combo) {
    // Combo 0 gives -1/3, which the cast turns into 0, so it shares the middle of combos 1 to 3,
    // 240. Combo 4 moves it to 283 and combo 24 to 543; from 25 on it stays at 586.
    const double stage = (combo - 1) / 3.0;
    const double middle = stage < 8 ? static_cast<int>(240 + static_cast<int>(stage) * 260 / 6.0) : 586;
    double x = 0;
    // Each refused place costs two more draws, and the height takes one after the last. With a
    // middle of 240, x could be anything from 110 to 370, but only what lies above 240 is kept.
    // The mean of two draws favours the middle.
    while (x <= 240 || x >= 500) {
        const double first = static_cast<double>(dice.draw()) / 2147483647;
        x = middle - 130 + 260 * (first + static_cast<double>(dice.draw()) / 2147483647) / 2;
    }
    return {static_cast<float>(x), static_cast<float>(100 + dice.below(150))};
}

std::vector<std::string> heardOf(const std::vector<std::string>& effects, const std::regex& kind) {
    std::vector<std::string> found;
    std::ranges::copy_if(effects, std::back_inserter(found),
                         [&](const std::string& effect) { return std::regex_match(effect, kind); });
    return found;
}

TEST_F(BasketballGoal, IsWorthFourHundredTimesTheCombo) {
    start();
    score();
    EXPECT_EQ(bs2play->score, 400);
    EXPECT_THAT(gauge(), testing::AllOf(testing::Ge(8), testing::Le(12)));
    // The goal is judged after 0.3 s, or 18 frames: nothing shows yet at 16, and the picture is
    // there at 19.
    step(16);
    EXPECT_FALSE(screen::shows("clean.png"));
    step(3);
    EXPECT_TRUE(screen::shows("clean.png"));

    score();
    EXPECT_TRUE(screen::reads("+800"));
    step(10);
    screenshot("basketball-goal");
    step(25);
    screenshot("basketball-clean");
    wait(2);
    EXPECT_TRUE(screen::reads("1200"));
    EXPECT_EQ(heard("uhuh.mp3"), 0) << "a ball that has scored is no miss when it lands";
}

TEST_F(BasketballGoal, IsJudgedByHowOftenTheBallRattled) {
    // Bank shots that touch the board at these heights.
    std::set<int> hitCounts;
    for (int height = 271; height <= 281; ++height) {
        start();
        audio().effects.clear();
        throwBall(BasketballPlayer::lob(ball(), {72, static_cast<float>(height)}, 45));
        if (!runUntilHeard(kSwish, 150)) {
            continue;
        }
        step(19);
        const int hits = heard("se_backboard01.mp3") + heard("se_rim02.mp3");
        // Up to 2 hits are clean, 3 to 6 earn neither picture, and 7 or more are lucky.
        EXPECT_EQ(screen::shows("clean.png"), hits < 3) << hits << " hits";
        EXPECT_EQ(screen::shows("lucky.png"), hits > 6) << hits << " hits";
        if (hitCounts.insert(hits).second && hits == 7) {
            step(20);
            screenshot("basketball-lucky");
        }
    }
    // The counts on both sides of each limit must have turned up, or the limits were not tested.
    // Heights that did not go in were passed over.
    EXPECT_THAT(hitCounts, testing::IsSupersetOf({2, 3, 6, 7}));
}

TEST_F(BasketballGoal, IsPraisedAndARattledOneEarlyInTheComboCalledOutDrawByDraw) {
    const std::regex praise{R"(p\d\.mp3|shout\.mp3)"};
    const std::regex call{R"(se_combo\d\.mp3)"};
    const auto newestBall = [] { return spritesOf("ball_shadow.png").back()->position(); };
    for (const long seed : {1, 2, 4}) {
        SCOPED_TRACE(seed);
        start({}, seed);
        // The calls have no recordings, so the game leaves them silent; here they can be heard.
        for (int number = 1; number <= 6; ++number) {
            RVSoundEngine::sharedEngine()->registerSoundOnEffect("se_combo" + std::to_string(number) + ".mp3");
        }
        // Walks along with the game's random numbers: the court, the first ball's place, then for
        // each shot the next ball's place and, after a goal, the gauge's gain, the praise and
        // perhaps a call. One draw too many or too few shifts all that follow, which the next
        // ball's place then shows.
        GameDraws dice(seed);
        dice.below(1);  // The court, even when there is only one.
        ASSERT_LT((newestBall() - ballPlace(dice, 0)).length(), 0.001F);

        // Bank shots that rattle in or drop in cleanly, between swishes; then swishes on, into a fever.
        std::set<std::pair<int, bool>> rattled;  // At which combo, and whether it was called.
        bool shouted = false;
        for (int shot = 0;; ++shot) {
            ASSERT_LT(shot, 40);
            audio().effects.clear();
            const Vec2 before = rim();
            step();
            const Vec2 lead = (rim() - before) * (kLobFrames + 8);
            const bool bank = shot < 12 && shot % 2 == 0;
            throwBall(bank ? BasketballPlayer::lob(ball(), {72, 280}, 60) : lobAt(rim() + lead));
            ASSERT_LT((newestBall() - ballPlace(dice, bs2play->combo)).length(), 0.001F) << shot;
            if (shouted) {
                break;  // The shout took no draw.
            }
            // Read before the goal, which may itself start the fever.
            const bool inFever = BasketballPlayer::seesFever();
            if (!runUntilHeard(kSwish, 150)) {
                continue;
            }

            const int combo = bs2play->combo;
            dice.below(5);  // The gauge's gain.
            shouted = inFever && combo % 5 == 0;
            const std::string praised = shouted ? "shout.mp3" : "p" + std::to_string(dice.below(8)) + ".mp3";
            EXPECT_THAT(heardOf(audio().effects, praise), testing::ElementsAre(praised)) << shot;

            // It is judged 0.3 s after the goal.
            step(17);
            // Counted at frame 17, one before the judgement, so that later rattling is left out.
            // Three more frames let the call be heard.
            const int hits = heard("se_backboard01.mp3") + heard("se_rim02.mp3");
            step(3);
            std::vector<std::string> called;
            if (hits >= 3 && hits <= 6) {
                // Only a combo of 2, 3 or 4 is called out. The first goal and those from 5 on take
                // no draw, so the dice must not move for them.
                if (combo > 1 && combo < 5) {
                    called.push_back("se_combo" + std::to_string(1 + dice.below(6)) + ".mp3");
                }
                rattled.emplace(combo, !called.empty());
            }
            EXPECT_EQ(heardOf(audio().effects, call), called) << shot;
        }
        EXPECT_THAT(rattled, testing::Contains(testing::Pair(1, false)));
        EXPECT_THAT(rattled, testing::Contains(testing::Pair(testing::Gt(1), true)));
        EXPECT_THAT(rattled, testing::Contains(testing::Pair(testing::Ge(5), false)));
    }
}

TEST_F(BasketballGoal, AMissEndsTheComboOnceAndItsBallGoesTwoSecondsAfterItsSecondBounce) {
    start();
    score();
    // Lets the ball that scored go, so that only the missed and the waiting one are counted below.
    wait(6);
    const float gaugeBefore = gauge();
    miss();
    EXPECT_EQ(bs2play->combo, 0);
    EXPECT_EQ(gauge(), gaugeBefore);

    ASSERT_TRUE(runUntilHeard("bounce.mp3"));
    // Two seconds are 120 frames: at 118 the missed ball is still there beside the waiting one, at
    // 122 it is gone.
    step(118);
    EXPECT_EQ(spritesOf("ball1.png").size(), 2U);
    step(4);
    EXPECT_EQ(spritesOf("ball1.png").size(), 1U);
    EXPECT_EQ(spritesOf("ball_shadow1.png").size(), 1U);
    EXPECT_EQ(heard("uhuh.mp3"), 1);
}

TEST_F(BasketballGoal, ABallThatLeavesOverAWallIsNoMiss) {
    start();
    score();
    throwBall({-500, 800});
    wait(6);
    EXPECT_EQ(bs2play->combo, 1);
}

TEST_F(BasketballGoal, EveryThirdMissInARowBringsTheHint) {
    start();
    miss();
    miss();
    // The goal starts the count anew. Were the two misses before it still counted, the first miss
    // of the loop would bring the hint.
    score();
    for (int misses = 1; misses <= 6; ++misses) {
        miss();
        wait(0.5F);
        const bool hinted = misses % 3 == 0;
        EXPECT_EQ(screen::reads(english("usebackboard")), hinted) << misses;
        EXPECT_EQ(screen::shows("tipguide.png"), hinted) << misses;
        if (hinted) {
            screenshot("basketball-hint");
            wait(3.4F);
        }
    }
}

TEST_F(BasketballGoal, TheShieldForgivesTheFirstMissOnly) {
    start({item::kShield});
    score();
    miss();
    EXPECT_EQ(bs2play->combo, 1);
    step(10);
    EXPECT_TRUE(screen::shows("shield.png"));
    screenshot("basketball-shield");
    miss();
    EXPECT_EQ(bs2play->combo, 0);
}

TEST_F(BasketballGoal, TheTipInTurnsOneReboundIntoAGoal) {
    start({item::kFirst});
    EXPECT_TRUE(screen::shows("item_tipin1_1.png"));
    tap(screen::centreOf(*spritesOf("ball1.png").back()));
    EXPECT_EQ(heard("se_usetipin.mp3"), 0) << "the waiting ball is no rebound";

    const Ref<Node> first = rebound();
    tap(screen::centreOf(*first) + Vec2{150, 0});
    EXPECT_EQ(heard("se_usetipin.mp3"), 0);
    tap(screen::centreOf(*first));
    step(10);
    screenshot("basketball-tip-in");
    EXPECT_TRUE(screen::shows("moveeffect.png"));
    EXPECT_TRUE(runUntilHeard(kSwish, 90));
    wait(2);
    EXPECT_FALSE(screen::shows("item_tipin1_1.png"));
    EXPECT_FALSE(screen::shows("moveeffect.png"));

    tap(screen::centreOf(*rebound()));
    EXPECT_EQ(heard("se_usetipin.mp3"), 1);

    // The end of a fever brings another.
    scoreUntilFever();
    ASSERT_TRUE(runUntilHeard("exitzero.mp3", 30 * 60));
    wait(0.5F);
    EXPECT_TRUE(screen::shows("item_tipin1_1.png"));
}

TEST_F(BasketballGoal, WithoutTheItemAReboundCannotBeTipped) {
    start();
    EXPECT_FALSE(screen::shows("item_tipin1_1.png"));
    tap(screen::centreOf(*rebound()));
    EXPECT_TRUE(runUntilHeard("uhuh.mp3"));
    EXPECT_EQ(bs2play->score, 0);
}

TEST_F(BasketballGoal, ARisingBallPassesThroughAFallingOne) {
    start();
    const Ref<Node> falling = throwBall({0, 560});
    // The first ball loses 16 of its speed each frame and moves by 0.02 of it. Over the next 18
    // frames, eight of holding and ten of flight, its mean speed is 560 - 16 * 40.5 = -88, so it
    // ends 88 * 18 * 0.02 = 31.68 lower than here.
    step(32);
    // Ten frames after it is let go, the second ball is where the first one is.
    const Vec2 meeting = falling->position() + Vec2{0, (560 - 16 * (32 + 8.5F)) * 18 * 0.02F};
    const Ref<Node> rising = throwBall(BasketballPlayer::lob(ball(), meeting, 10));
    step(10);
    ASSERT_LT((rising->position() - falling->position()).length(), 14);
    step(5);
    // It was thrown straight up, so a push from the other ball would show in its x.
    EXPECT_EQ(falling->position().x, meeting.x);
}

TEST(BasketballGeometry, FindsALineOnABandOrOnAFlatOne) {
    struct Case {
        Vec2 from, to;
        bool onBand, onFlat;
    };
    // The band is 10 high; the flat one is folded onto its lower edge and has no area.
    const std::vector<Vec2> band{{0, 0}, {35, 3}, {35, 13}, {0, 10}};
    const std::vector<Vec2> flat{{0, 0}, {35, 3}, {35, 3}, {0, 0}};
    // The second line lies wholly inside the band and crosses no edge, yet it counts. The third
    // ends inside, the fourth passes just right of the edge at 35, and the last only touches the
    // corner.
    for (const Case& c : {Case{{10, 20}, {10, -5}, true, true}, Case{{10, 8}, {12, 5}, true, false},
                          Case{{10, 20}, {10, 5}, true, false}, Case{{36, 20}, {36, -5}, false, false},
                          Case{{-9, 8}, {-5, 5}, false, false}, Case{{35, 20}, {35, 3}, true, true}}) {
        EXPECT_EQ(Geometry::lineInPolygon(c.from, c.to, band), c.onBand) << testing::PrintToString(c.from);
        EXPECT_EQ(Geometry::lineInPolygon(c.from, c.to, flat), c.onFlat) << testing::PrintToString(c.from);
    }
    EXPECT_FALSE(Geometry::pointInPolygon({}, {}));
}

}  // namespace
