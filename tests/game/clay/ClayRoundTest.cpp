/*
 * Plays rounds of the clay event frame by frame through touches and holds the results against
 * models built here. One model keeps score from the dishes hit and the frames passed; another
 * predicts the targets by repeating the random draws in their order. The seed given to a round and
 * the number and order of draws made for a target are therefore part of what is tested. Rounds
 * begun with startRound or awaitGo are past the opening, so their frame counts run from the moment
 * the go sign has gone.
 */
#include <array>
#include <cstdlib>
#include <random>
#include <set>

#include "engine/input/TouchDispatcher.h"
#include "events/clay/Bird.h"
#include "events/records/RecordStore.h"
#include "fixture/GameDraws.h"
#include "game/clay/ClayTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Keeps its own score of a player who never misses, from the shots and the passing frames alone.
class Referee final : public Player {
public:
    explicit Referee(EngineTest& test) : player_(test) {}

    // The player shoots first, then the dishes it reports are scored, then the frame is counted. A
    // frame with a hit therefore still drains the gauge and adds one idle frame.
    void act() override {
        player_.act();
        const auto [left, right] = player_.justShot();
        for (int dish = 0; dish < left + right; ++dish) {
            countDish();
        }
        // Only dishes from the right gun restart the idle time; those from the left raise the
        // combo but let the time run on.
        framesIdle_ = right > 0 ? 0 : framesIdle_;
        countFrame();
    }

    int score = 0;
    int gold = 0;
    int fevers = 0;

private:
    // Gold and the gauge's growth are settled before the fever can start, the points after it.
    // Starting from an empty gauge, the 20th dish brings it to 100, so it earns no gold but
    // already scores double: with a combo of 20 that is 20 * 200 = 4000. From a combo of 30 on, a
    // dish is worth 3000, or 6000 in the fever.
    void countDish() {
        gold += fever_ ? 2 : 0;
        gauge_ = std::min(gauge_ + (fever_ ? 8 : 5), 100.0);
        if (!fever_ && gauge_ == 100) {
            fever_ = true;
            ++fevers;
        }
        score += std::min(++combo_, 30) * (fever_ ? 200 : 100);
    }

    void countFrame() {
        if (fever_) {
            // A full gauge lasts 100 / 0.17, about 589 frames, if nothing is hit; a dish during
            // the fever gives back 8, or about 47 frames.
            gauge_ = std::max(gauge_ - 0.17, 0.0);
            fever_ = gauge_ > 0;
        }
        if (++framesIdle_ > 300) {
            framesIdle_ = 0;
            combo_ = 0;
            // This may take the gauge below zero, say 30 - 40 = -10. The next frame then raises it
            // to 0 and ends the fever, unless enough dishes are hit first.
            gauge_ -= fever_ ? 40 : 0;
        }
    }

    ClayPlayer player_;
    double gauge_ = 0;
    int combo_ = 0;
    int framesIdle_ = 0;
    bool fever_ = false;
};

class ClayRound : public ClayTest {
protected:
    // Hands both touches over in one dispatch, first finger in front, where two calls of press
    // would deliver them separately. No frame passes before they end.
    void pressTogether(Vec2 first, Vec2 second) {
        const std::array touches{Touch{0, first}, Touch{1, second}};
        TouchDispatcher::get().dispatch(TouchPhase::Began, touches);
        TouchDispatcher::get().dispatch(TouchPhase::Ended, touches);
    }
};

TEST_F(ClayRound, IsPlayedFromTheHubAndBackWithItsScoreAndGold) {
    openHub();
    startFromHub(gamecode::kClay);
    const int goldBefore = NSDefault::getGold();
    awaitGo();
    // Created after the opening, because its idle frames have to start together with the round's.
    Referee referee(*this);
    playRound(referee);

    // A second fever means that the gauge has run empty and been refilled, so double points, gold
    // and the drain have all been exercised.
    EXPECT_GE(referee.fevers, 2);
    EXPECT_EQ(score(), referee.score);
    EXPECT_EQ(trplay->eventScores[gamecode::kClay], referee.score);
    EXPECT_EQ(playInfo->roundGold, referee.gold);
    EXPECT_EQ(storedInt("S_PRICE"), goldBefore + referee.gold);

    awaitGameOver();
    EXPECT_EQ(server().received("getscores").back()["score"].getInt(), referee.score);
    EXPECT_TRUE(runUntil([&] { return AKSaveData.getMaxScore() == referee.score; }));
}

TEST_F(ClayRound, LastsFortySecondsATenthMoreWithTheItemAndLessInTheTournament) {
    const auto secondsToTimeOver = [this] {
        return static_cast<float>(framesUntil([] { return screen::shows("timeover.png"); })) / 60;
    };
    startRound({item::kTime});
    EXPECT_NEAR(secondsToTimeOver(), 44, 0.05);

    startRound();
    // The display starts at 60 although the round takes 40 seconds, so its number is not the
    // seconds left.
    EXPECT_THAT(screen::textsIn("time1.fnt"), ElementsAre("60"));
    EXPECT_NEAR(secondsToTimeOver(), 40, 0.05);
    step(10);
    screenshot("clay-time-over");
    // After the time is over neither the trigger nor the stop button may do anything: no shot
    // sounds and the pause picture stays away.
    fire(Side::Left);
    tapPicture("ui_stop.png");
    EXPECT_EQ(audio().timesPlayed("bbang.mp3"), 0);
    EXPECT_FALSE(screen::shows("stop_back.png"));

    playInfo->gameCode = gamecode::kTournament;
    playInfo->initGameAndStart(gamecode::kClay);
    awaitGo();
    EXPECT_NEAR(secondsToTimeOver(), 27, 0.05);
}

TEST_F(ClayRound, DrawsItsSceneryAndFirstTargetFromTheSeed) {
    saveData->setKeyValue(savekey::kReview, 1);
    std::set<std::string> dishesSeen;
    for (long seed = 1; dishesSeen.size() < 3; ++seed) {
        ASSERT_LT(seed, 200);
        SCOPED_TRACE(seed);
        srand48(seed);
        // Taken in the order in which the round uses them: the first terms of the two clocks, the
        // scenery, the next term, then the first target's own draws. The colour matters for a
        // rightward target only.
        std::array<long, 7> draws{};
        std::ranges::generate(draws, lrand48);
        const auto [term, crossfireTerm, scenery, nextTerm, direction, height, colour] = draws;
        // 2^28 is an eighth of the range of lrand48 and the terms span 0.2 seconds, so a seed is
        // used only if the second clock strikes at least 0.025 seconds, or 1.5 frames, after the
        // first.
        if (crossfireTerm < term + (1L << 28)) {
            continue;  // The crossfire's clock would take a draw in between.
        }
        const bool rightwards = direction % 5 == 0;
        const Vec2 vertex = rightwards ? Vec2{430, static_cast<float>(270 - height % 150)}
                                       : Vec2{50, static_cast<float>(300 - height % 200)};

        startRound({}, seed);
        EXPECT_TRUE(screen::shows("ak_back" + std::to_string(1 + scenery % 5) + ".png"));
        // 0.6 to 0.8 seconds, which is 36 to 48 frames.
        EXPECT_NEAR(framesUntil([] { return screen::find<Bird>() != nullptr; }), 36 + 12 * (term / 0x1p31), 1.01);
        const Ref<Bird> target = screen::find<Bird>();
        const float pace = (rightwards ? 221.2F : -158) / 60;
        EXPECT_NEAR(target->position().x, (rightwards ? -120 : 550) + pace, 0.01);
        // The window is 4 points wide and the faster target moves 221.2 / 60 = 3.69 points a
        // frame, so it cannot jump across. The path is nearly flat here: 2 points beside the
        // vertex it has dropped by 2 * 2 * 200 / (500 * 500) = 0.0032 at most, within the
        // tolerance of the next check.
        ASSERT_TRUE(runUntil([&] { return std::abs(target->position().x - vertex.x) < 2; }));
        EXPECT_NEAR(target->position().y, vertex.y, 0.01);
        EXPECT_EQ(clay::dishes().front()->picture(),
                  "ak_dish" + std::to_string(rightwards ? 2 + colour % 2 : 1) + ".png");
        // The loop ends when all three pictures have been seen; two of them belong to rightward
        // targets, which are about one in five.
        dishesSeen.insert(clay::dishes().front()->picture());
        EXPECT_TRUE(runUntil([&] { return target->parent() == nullptr; }, 21));
    }
}

// Outside the crossfire the second clock sends nothing, but each of its strikes takes a draw among the targets'. When
// both strike in one step, the first clock's target is drawn before the second clock's next term.
TEST_F(ClayRound, SendsTargetsOnTwoClocksDrawByDraw) {
    struct Target {
        int step;
        bool rightwards;
        Vec2 place;  // After its first step.
    };
    // Nothing is shot in this test, so these terms and the speed of 158 hold for all twenty
    // seconds.
    constexpr float kMinTerm = 0.6F;
    constexpr float kMaxTerm = 0.8F;
    constexpr int kSteps = 20 * 60;
    int strikesTogether = 0;
    for (const unsigned short seed : {2, 5, 9, 22}) {
        SCOPED_TRACE(seed);
        GameDraws dice(seed);
        float nextA = kMinTerm + (kMaxTerm - kMinTerm) * dice.fraction();
        float nextB = kMinTerm + 0 + (kMaxTerm - kMinTerm) * dice.fraction();
        std::vector<Target> expected;
        float elapsed = 0;
        for (int step = 1; step <= kSteps; ++step) {
            // Summed step by step on purpose: the sum gathers float rounding, which can move a
            // strike to the neighbouring step, and step / 60 would round differently.
            elapsed += 1.0F / 60;
            strikesTogether += nextA < elapsed && nextB < elapsed ? 1 : 0;
            if (nextA < elapsed) {
                // The order is next term, direction, height and, for a rightward target, colour.
                // One draw too many or too few would shift all later ones, those of the other
                // clock included.
                nextA = nextA + kMinTerm + (kMaxTerm - kMinTerm) * dice.fraction();
                const bool rightwards = dice.below(5) == 0;
                const Vec2 start = rightwards ? Vec2{-120, 100} : Vec2{550, 100};
                const Vec2 vertex = rightwards ? Vec2{430, static_cast<float>(270 - dice.below(150))}
                                               : Vec2{50, static_cast<float>(300 - dice.below(200))};
                if (rightwards) {
                    dice.below(2);  // Its colour.
                }
                // The path is the parabola y = a * x * x + b * x + c through the start with its
                // peak at the vertex. From (550, 100) with the vertex (50, 300): run = 250000, a =
                // -0.0008, b = 0.08 and c = 298, which gives 300 at x = 50 and 100 at x = 550.
                const float run = (start.x - vertex.x) * (start.x - vertex.x);
                const float a = (100 - vertex.y) / run;
                const float b = -2 * a * vertex.x;
                const float c =
                    (100 * vertex.x * vertex.x + vertex.y * start.x * start.x - 2 * vertex.y * start.x * vertex.x) /
                    run;
                const float x = start.x + (rightwards ? 158 * 1.4F : -158) * (1.0F / 60);
                expected.push_back({step, rightwards, {x, x * (x * a) + x * b + c}});
            }
            if (nextB < elapsed) {
                // Later terms of the second clock last 2.85 to 3.65 seconds, while its first one
                // was as short as those of the first clock.
                nextB = nextB + 4 * kMinTerm + (4 * kMaxTerm - 4 * kMinTerm) * dice.fraction() + 0.45F;
            }
        }

        startRound({}, seed);
        // Holding a Ref to each target keeps its address from being given to a later one, which
        // the search by pointer would take for a known target.
        std::vector<Ref<Bird>> known;
        std::vector<Target> sent;
        for (int frame = 1; frame <= kSteps; ++frame) {
            step();
            for (Bird* target : screen::all<Bird>()) {
                if (std::ranges::count(known, target, &Ref<Bird>::get) == 0) {
                    known.emplace_back(target);
                    sent.push_back({frame, target->isRightwards(), target->position()});
                }
            }
        }
        // Even at the longest term of 0.8 seconds, twenty seconds have room for 25 targets.
        ASSERT_GE(sent.size(), 25U);
        ASSERT_LE(sent.size(), expected.size());
        EXPECT_NEAR(sent[0].step, expected[0].step, 1);
        for (std::size_t i = 0; i < sent.size(); ++i) {
            SCOPED_TRACE(i);
            // Counted from the first target, because the count of frames here may begin a step
            // beside the clocks' own start.
            EXPECT_EQ(sent[i].step - sent[0].step, expected[i].step - expected[0].step);
            EXPECT_EQ(sent[i].rightwards, expected[i].rightwards);
            EXPECT_NEAR(sent[i].place.x, expected[i].place.x, 0.01);
            EXPECT_NEAR(sent[i].place.y, expected[i].place.y, 0.01);
        }
    }
    EXPECT_GT(strikesTogether, 0) << "no seed has the clocks strike in the same step";
}

TEST_F(ClayRound, ShowsEveryScenery) {
    saveData->setKeyValue(savekey::kReview, 1);
    long seed = 0;
    for (const std::string name : {"ak_back1", "ak_back2", "ak_back3", "ak_back4", "ak_back5"}) {
        // The seed runs on from one scenery to the next, so all five have to turn up in this order
        // within 99 seeds. No round is entered if the wanted scenery already shows.
        while (!screen::shows(name + ".png")) {
            ASSERT_LT(++seed, 100);
            enterRound(gamecode::kClay, {}, seed);
        }
        wait(5.5F);
        screenshot(std::string("clay-scenery-") + name.back());
    }
}

TEST_F(ClayRound, RepeatsItselfGivenTheSameSeedAndTouches) {
    const auto play = [this](long seed) {
        startRound({}, seed);
        std::vector<float> trace;
        for (int second = 0; second < 25; ++second) {
            shootFor(1);
            trace.insert(trace.end(), {static_cast<float>(score()), gauge(), clay::aim(Side::Left)->position().y});
        }
        return trace;
    };
    const std::vector<float> first = play(7);
    // The other seed is played between the two equal ones, so anything a round leaves behind for
    // the next would show as a difference.
    EXPECT_NE(play(8), first);
    EXPECT_EQ(play(7), first);
}

TEST_F(ClayRound, AMissCostsTheComboAndLocksTheRangeForAMoment) {
    startRound();
    ASSERT_TRUE(shootUntil([] { return combo() == 3; }));
    step(8);
    screenshot("clay-hit");
    EXPECT_THAT(screen::textsIn("bonusscore.fnt"), testing::Contains("+300"));
    miss();
    EXPECT_EQ(combo(), 0);
    // Three dishes at 5 each; a miss takes nothing from the gauge.
    EXPECT_EQ(gauge(), 15);
    EXPECT_EQ(screen::sprite("ak_firefail.png")->position().x, 290);
    // What is drawn earlier lies beneath, so the mark has to come before the lock. The message
    // describes the failure.
    EXPECT_LT(screen::drawnAt(screen::sprite("ak_firefail.png")),
              screen::drawnAt(screen::sprites("ak_aimdisable.png").front()))
        << "the mark covers the lock";
    EXPECT_TRUE(screen::shows("ak_rightgun.png"));
    const Ref<Bird> newest = screen::find<Bird>();

    step(9);
    screenshot("clay-miss");
    EXPECT_NE(layerPosition(), Vec2{});
    fire(Side::Left);
    // Three hits and the miss; the shot during the lock makes no sound.
    EXPECT_EQ(audio().timesPlayed("bbang.mp3"), 4);
    // The lock lasts 78 frames, or 1.3 seconds, from the miss, of which 9 have been stepped
    // already.
    EXPECT_NEAR(9 + framesUntil([] { return !clay::isLocked(); }), 78, 1);
    EXPECT_EQ(screen::find<Bird>(), newest.get()) << "a target was sent during the lock";
    EXPECT_EQ(layerPosition(), Vec2{});
}

TEST_F(ClayRound, AShotInTheOpeningLocksTheAimsUntilTheRoundHasRun) {
    enterRound(gamecode::kClay, {item::kFirst, item::kSecond, item::kTime});
    step(40);
    screenshot("clay-opening");
    EXPECT_TRUE(screen::shows("item_bird1_1.png") && screen::shows("item_large1_1.png"));
    fire(Side::Left);
    awaitGo();
    // The full 78 frames are still to come when the go sign has gone, although the shot fell long
    // before: the lock does not run down during the opening.
    EXPECT_NEAR(framesUntil([] { return !clay::isLocked(); }), 78, 2);
}

TEST_F(ClayRound, TheShieldForgivesOneMissAndLengthensTheIdleTime) {
    startRound({item::kShield});
    ASSERT_TRUE(shootUntil([] { return combo() == 2; }));
    miss();
    step(9);
    screenshot("clay-shield");
    EXPECT_TRUE(clay::isLocked() && screen::shows("shield.png"));
    // A shielded miss locks the aims but does not shake the layer, which an ordinary miss has
    // moved by this frame.
    EXPECT_EQ(layerPosition(), Vec2{});
    // Measured from the miss, the combo now holds for 480 frames instead of about 300.
    EXPECT_NEAR(9 + framesUntil([] { return combo() == 0; }), 8 * 60, 1);

    ASSERT_TRUE(shootUntil([] { return combo() > 0; }));
    // The shield is used up, so this miss clears the combo at once.
    miss();
    EXPECT_EQ(combo(), 0);
}

TEST_F(ClayRound, TheLeftGunAloneDoesNotKeepTheCombo) {
    startRound();
    const int frames = framesUntil([this] {
        if (clay::countInAim(Side::Left, clay::dishes()) > 0) {
            fire(Side::Left);
        }
        // Asked after the shot, so a dish may be hit in the very frame in which the combo was
        // cleared for the second time. That is why the combo may be 1 at the end.
        return audio().timesPlayed("uhuh.mp3") == 2;
    });
    EXPECT_NEAR(frames, 600, 3);
    EXPECT_GT(score(), 1000);
    EXPECT_LE(combo(), 1);
}

TEST_F(ClayRound, TwoFingersFireBothGunsUnlessTheFirstMisses) {
    startRound();
    const auto inAim = [](Side side) { return clay::countInAim(side, clay::dishes()); };
    ASSERT_TRUE(runUntil([&] { return inAim(Side::Left) == 1 && inAim(Side::Right) == 1; }, 1800));
    // The middle line belongs to the left gun.
    pressTogether({240, 160}, {241, 160});
    // The left gun's dish makes the combo 1 and the right gun's makes it 2.
    EXPECT_EQ(score(), 100 + 200);

    ASSERT_TRUE(runUntil([&] { return inAim(Side::Left) == 0 && inAim(Side::Right) == 1; }));
    // The left gun misses and locks the aims before the second touch is handled, so the right
    // gun's dish is not hit: the score stays and only one more shot sounds.
    pressTogether(clay::trigger(Side::Left), clay::trigger(Side::Right));
    EXPECT_EQ(score(), 300);
    EXPECT_EQ(audio().timesPlayed("bbang.mp3"), 3);
}

TEST_F(ClayRound, StandsStillAndIgnoresShotsWhilePaused) {
    startRound();
    wait(3);
    tapPicture("ui_stop.png");
    const Vec2 place = screen::find<Bird>()->position();
    wait(1);
    screenshot("clay-paused");
    fire(Side::Right);
    EXPECT_EQ(audio().timesPlayed("bbang.mp3"), 0);
    EXPECT_EQ(screen::find<Bird>()->position(), place);

    tapPicture("stop_continue.png");
    EXPECT_TRUE(shootUntil([] { return combo() > 0; }, 3));
}

TEST_F(ClayRound, SurvivesTouchesAtAnyPlaceAndMoment) {
    enterRound(gamecode::kClay, {item::kShield});
    std::mt19937 random(5);
    // The four gestures share one signature, which lets them be called through the same kind of
    // member pointer.
    constexpr std::array kGestures{&EngineTest::press, &EngineTest::moveTo, &EngineTest::lift, &EngineTest::cancel};
    int lockedFrames = 0;
    int shots = 0;
    for (int frame = 0; playInfo->runningGame; ++frame) {
        ASSERT_LT(frame, 10000) << "the round never ended";
        if (frame % 700 == 30) {
            goToBackground();
            comeToForeground();
        }
        if (screen::shows("stop_back.png")) {
            pressTogether(clay::trigger(Side::Left), clay::trigger(Side::Right));
            tapPicture("stop_continue.png");
        } else {
            // Places reach from -40 to 519 and from -40 to 359, so some touches have negative
            // coordinates. The braces fix the order of the two draws, which keeps the sequence
            // repeatable.
            const Vec2 place{static_cast<float>(random() % 560) - 40, static_cast<float>(random() % 400) - 40};
            const auto gesture = kGestures[random() % kGestures.size()];
            (this->*gesture)(place, static_cast<int>(random() % 4));
            step();
        }
        // exchange stores the new count and returns the old one; they differ if a shot has sounded
        // since the last frame.
        const bool fired = std::exchange(shots, audio().timesPlayed("bbang.mp3")) != audio().timesPlayed("bbang.mp3");
        // A shot may start a new lock, so counting begins again with it. The limit of 180 frames
        // is more than twice the 78 of one lock.
        lockedFrames = clay::isLocked() && !fired ? lockedFrames + 1 : 0;
        ASSERT_LT(lockedFrames, 180) << "the aims are stuck";
    }
    // Makes sure that the random touches really reached the triggers.
    EXPECT_GT(shots, 20);
}

}  // namespace
