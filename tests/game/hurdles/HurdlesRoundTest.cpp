/*
 * Plays rounds of the hurdles and holds the game against reckonings made apart from it.
 * Scorekeeper counts score, gold and fever from what can be seen and heard, and the test of the
 * draws replays the seeded random sequence to predict coins, praise and the next piece of track.
 * The sequence is shared by everything the game draws, so the order and number of draws matter as
 * much as their values. Further tests cover the fever's speed and view, the items, the pause, the
 * end of the round and a server that does not answer.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <random>

#include "events/hurdles/rules/SegmentUtil.h"
#include "events/records/RecordStore.h"
#include "fixture/GameDraws.h"
#include "game/hurdles/HurdlesTest.h"

using namespace engine;

namespace {

// Keeps its own score from what it sees and hears after each frame.
class Scorekeeper {
public:
    // Holds on to the recorder by reference, so the recorder has to outlive it.
    explicit Scorekeeper(const RecordingAudio& audio) : audio_(audio) {}

    // Has to be called once after each frame, because it compares the frame with the one before.
    // The order inside matters: a landing is judged first, by the hurdles and the fever known from
    // earlier frames, and only then are this frame's hurdles, mistakes and drain noted.
    void watch() {
        const HurdlesSight sight = HurdlesSight::look();
        // A smashed hurdle is seen to move a frame after it was struck.
        if (passing_ && passing_->rotation() != 0) {
            overHurdle_ = false;
        }
        const HurdlesSight::Ground* ground = sight.underfoot();
        const bool running = ground && !sight.jumping;
        // A landing is the first running frame after one that was not. running_ begins as true, so
        // the start of the round is not taken for a landing.
        if (running && !std::exchange(running_, true)) {
            land(*ground);
        }
        running_ = running;
        passing_ = nullptr;
        for (const HurdlesSight::Fence& fence : sight.fences) {
            // The distance is measured from the runner. Once set, overHurdle_ stays until a
            // landing, a mistake or a smashed hurdle clears it, so he may come down well beyond
            // the hurdle.
            if (std::abs(fence.x) <= 14.005F) {
                overHurdle_ = true;
                passing_ = fence.sprite;
            }
        }
        hearMistakes();
        if (fever_) {
            changeGauge(-0.07F);
        }
        // Set last, so a landing in the very frame in which the sign appears still counts.
        timeOver_ = timeOver_ || screen::shows("timeover.png");
    }

    int score = 0;
    int gold = 0;
    int hurdles = 0;
    int gaps = 0;
    int fevers = 0;

private:
    // One landing can score twice, for a hurdle and for a new segment. With a combo of 3 and no
    // fever that gives 400 + 500 = 900, as long as the gauge does not fill.
    void land(const HurdlesSight::Ground& ground) {
        // The ground's edges are relative to the runner. Clamping 0 between them, one point
        // inside, finds the segment even when his middle hangs over an edge.
        const Obstacle* segment = screen::find<HurdleMapLayer>()->segmentAt(
            screen::find<HurdleMapLayer>()->runnerX() + std::clamp(0.0F, ground.left + 1, ground.right - 1));
        // The first landing after a fall earns nothing; the exchange clears the mark, so the next
        // one counts again.
        const bool counts = !std::exchange(fallen_, false) && !timeOver_;
        // The exchange stands before counts, so the hurdle is used up even by a landing that earns
        // nothing.
        if (std::exchange(overHurdle_, false) && counts) {
            ++hurdles;
            // Paid before award and so by the old fever state, while the gold for a segment is
            // paid after it. A landing that starts the fever therefore brings no gold for a hurdle
            // but 4 for a segment.
            gold += fever_ ? 2 : 0;
            award();
        }
        if (std::exchange(segmentX_, segment->x) != segment->x && counts) {
            ++gaps;
            award();
            gold += fever_ ? 4 : 0;
        }
    }

    // The gauge comes before the score, so the award that fills it already scores double. From an
    // empty gauge and without mistakes that is the 15th: 14 * 7 = 98, 15 * 7 = 105, and it brings
    // 15 * 200 = 3000.
    void award() {
        changeGauge(fever_ ? 4 : 7);
        if (!fever_ && gauge_ >= 100) {
            fever_ = true;
            ++fevers;
        }
        score += ++combo_ * (fever_ ? 200 : 100);
    }

    void hearMistakes() {
        // True if the sound has been played since the last call. The new count is stored either
        // way.
        const auto heardAnother = [this](const char* sound, int& count) {
            return std::exchange(count, audio_.timesPlayed(sound)) != audio_.timesPlayed(sound);
        };
        // Asked before the early return, so that a crash without a mistake, as in a smashed
        // hurdle, is not left over and later makes a fall look like a hit.
        const bool hit = heardAnother("crashonhurdle.mp3", hits_);
        if (!heardAnother("uhuh.mp3", mistakes_)) {
            return;
        }
        combo_ = 0;
        overHurdle_ = false;
        // A mistake without a crash is a fall.
        fallen_ = fallen_ || !hit;
        if (fever_) {
            changeGauge(hit ? -40 : -100);
        }
    }

    // The fever can end here, whenever the gauge reaches 0, but it begins only in award.
    void changeGauge(float amount) {
        gauge_ = std::clamp(gauge_ + amount, 0.0F, 100.0F);
        fever_ = fever_ && gauge_ > 0;
    }

    const RecordingAudio& audio_;
    const Sprite* passing_ = nullptr;
    int combo_ = 0;
    int hits_ = 0;
    int mistakes_ = 0;
    int segmentX_ = 0;
    float gauge_ = 0;
    bool fever_ = false;
    bool running_ = true;
    bool overHurdle_ = false;
    bool fallen_ = false;
    bool timeOver_ = false;
};

// Whether the sprites with such pictures reach from one side of the screen to the other without a hole.
bool spansScreen(std::string_view picturePrefix, float slack = 0) {
    std::vector<Rect> boxes;
    for (const Sprite* sprite : screen::all<Sprite>()) {
        if (sprite->picture().starts_with(picturePrefix)) {
            boxes.push_back(sprite->boundingBox());
        }
    }
    // Sorted from left to right, the boxes can be joined in one pass.
    std::ranges::sort(boxes, {}, &Rect::x);
    float covered = 0;
    for (const Rect& box : boxes) {
        // covered is the right end of the unbroken stretch from 0. Boxes at 0 to 300 and 290 to
        // 490 reach 490; if the second began at 310 there would be a hole, and covered would stay
        // at 300 for good.
        covered = box.x <= covered ? std::max(covered, box.x + box.width) : covered;
    }
    // The slack applies only at the right side of the screen, not to holes between the boxes.
    return covered >= 480 - slack;
}

// The track's way of drawing a direction.
int signOf(GameDraws& dice) {
    return dice.below(2) == 1 ? 1 : -1;
}

// A coin flies on a curve from where it was dropped to the gold counter, by way of a bend that it draws. Its height
// tells how far along it is, and then its x where it bends; until it is well under way, nothing.
std::optional<double> bendOf(const Sprite& coin, Vec2 start) {
    constexpr Vec2 kGoal{460, 20};
    constexpr double kBendY = 50;
    // A cubic Bezier curve whose first control point is the start itself, which is why the start
    // takes both of the first two weights.
    const auto along = [](double t, double from, double bend, double goal) {
        const double u = 1 - t;
        return from * (u * u * u + 3 * u * u * t) + bend * 3 * u * t * t + goal * t * t * t;
    };
    double low = 0;
    double high = 1;
    // Halving works because the height only falls along the curve, as long as the coin starts no
    // lower than the bend's 50. Sixty halvings narrow t down to about the precision of a double.
    for (int halving = 0; halving < 60; ++halving) {
        const double t = (low + high) / 2;
        (along(t, start.y, kBendY, kGoal.y) > coin.position().y ? low : high) = t;
    }
    // The bend's weight, 3 * (1 - t) * t * t, vanishes at both ends of the flight, and dividing by
    // it there would blow up the rounding. At 0.3 it is 0.189 and at 0.9 it is 0.243.
    if (low < 0.3 || low > 0.9) {
        return std::nullopt;
    }
    // With a bend of 0 the curve gives everything but the bend's share, so the rest of x divided
    // by the weight is the bend.
    return (coin.position().x - along(low, start.x, 0, kGoal.x)) / (3 * (1 - low) * low * low);
}

std::vector<Sprite*> coins() {
    std::vector<Sprite*> found = screen::all<Sprite>();
    std::erase_if(found, [](const Sprite* sprite) { return sprite->picture() != "coin.png"; });
    return found;
}

std::vector<std::string> cheersHeard(const RecordingAudio& audio) {
    // The result is grouped by sound and not by time, with one entry for each time a sound was
    // played.
    std::vector<std::string> heard;
    for (const std::string cheer :
         {"p0.mp3", "p1.mp3", "p2.mp3", "p3.mp3", "p4.mp3", "p5.mp3", "p6.mp3", "p7.mp3", "shout.mp3"}) {
        heard.insert(heard.end(), audio.timesPlayed(cheer), cheer);
    }
    return heard;
}

}  // namespace

using HurdlesRound = HurdlesTest;

// Each landing that scores is played from a seed of its own, and what it draws is followed through to the next screen
// of track.
TEST_F(HurdlesRound, DrawsForTheFeverCoinsAndThePraiseBeforeTheTrackDrawsOn) {
    struct Case {
        unsigned short seed;
        int combo;
    };
    struct Flight {
        // Keeps the coin alive after it has landed, so that its parent can still be asked for.
        Ref<Sprite> coin;
        Vec2 start;
        int bend;
    };
    std::vector<Flight> flights;
    const auto followFlights = [&] {
        std::erase_if(flights, [](const Flight& flight) {
            const std::optional<double> bend = bendOf(*flight.coin, flight.start);
            EXPECT_TRUE(bend || flight.coin->parent()) << "landed unseen";
            // A coin that cannot be measured yet is compared with its own prediction, which
            // passes.
            EXPECT_NEAR(bend.value_or(flight.bend), flight.bend, 0.05);
            return bend || !flight.coin->parent();
        });
    };

    startRunning();
    // The first score fills it.
    screen::find<ProgressBar>()->setPercentage(99);
    HurdlesPlayer player(*this, 1000);
    int steps = 0;
    int feverStart = 0;  // The step that started it.
    // One award takes 4 to 5, 9 to 10 and 14 to 15, where praise is due; 18 gets to 20 only if the
    // landing scores twice.
    for (const Case& c : {Case{21, 4}, Case{22, 9}, Case{23, 14}, Case{24, 18}}) {
        SCOPED_TRACE(c.seed);
        hwplay->combo = c.combo;
        const int scoreBefore = static_cast<int>(hwplay->score);
        const bool feverBefore = isFever();
        const std::vector<Sprite*> flying = coins();
        // The references keep the old coins in memory, so a new coin cannot turn up at the address
        // of an old one and be mistaken for it.
        const std::vector<Ref<Sprite>> coinsBefore(flying.begin(), flying.end());
        const std::vector<std::string> cheersBefore = cheersHeard(audio());
        ASSERT_TRUE(playUntil(player, [&] {
            followFlights();
            if (hwplay->score != scoreBefore) {
                return true;
            }
            // Seeds anew after each frame without a score, so the scoring frame draws from the
            // start of the sequence. That frame returns above without seeding, and the track later
            // draws on from where it stopped.
            srand48(c.seed);
            ++steps;
            return false;
        }));
        ASSERT_TRUE(isFever()) << "the first score is to start it, and nothing to end it";
        feverStart = feverBefore ? feverStart : steps;

        std::vector<Sprite*> dropped = coins();
        std::erase_if(dropped,
                      [&](Sprite* coin) { return std::ranges::count(coinsBefore, coin, &Ref<Sprite>::get) != 0; });
        std::vector<std::string> cheers = cheersHeard(audio());
        for (const std::string& cheer : cheersBefore) {
            cheers.erase(std::ranges::find(cheers, cheer));
        }
        // Over hurdles and onto a new segment, or one of the two, which the gold tells apart.
        const int gained = static_cast<int>(hwplay->combo) - c.combo;
        // After a single award, four coins mean a segment with or without an earlier fever. A
        // hurdle drops two in the fever and none if it only starts it.
        const bool overHurdles = gained == 2 || dropped.size() == (feverBefore ? 2U : 0U);
        const bool onNewSegment = gained == 2 || !overHurdles;

        GameDraws dice(c.seed);
        int combo = c.combo;
        bool fever = feverBefore;
        int speedLevel = 0;
        std::vector<int> bends;
        std::vector<std::string> praise;
        // Each coin takes one draw, for a bend from 200 to 249. Without the fever there is no coin
        // and no draw either.
        const auto dropGold = [&](int coins) {
            for (int coin = 0; coin < coins && fever; ++coin) {
                bends.push_back(200 + dice.below(50));
            }
        };
        const auto extendCombo = [&] {
            ++combo;
            // The shout at every tenth combo of a fever is fixed and takes no draw, while the
            // other praise draws one of eight sounds.
            if (fever && combo % 10 == 0) {
                praise.emplace_back("shout.mp3");
            } else if (combo % 5 == 0) {
                praise.push_back("p" + std::to_string(dice.below(8)) + ".mp3");
            }
            speedLevel = fever ? 13 : 0;
        };
        if (overHurdles) {
            dropGold(2);
            extendCombo();
            // Comes after extendCombo, so a hurdle that starts the fever leaves the speed level at
            // 0 and the next segment in its narrower ranges.
            fever = true;
        }
        if (onNewSegment) {
            fever = true;
            dropGold(4);
            extendCombo();
        }
        EXPECT_EQ(combo, static_cast<int>(hwplay->combo));
        // A landing raises the combo by at most 2 and so meets at most one multiple of 5; the
        // order of the sounds cannot matter.
        EXPECT_EQ(cheers, praise);
        ASSERT_EQ(dropped.size(), bends.size());
        for (std::size_t coin = 0; coin < dropped.size(); ++coin) {
            flights.push_back({dropped[coin], {80, map().position().y + 120}, bends[coin]});
        }

        const HurdleMapLayer::Segments& segments = map().segments();
        const int lastTop = segments.back()->top;
        const std::size_t made = segments.size();
        // Called directly with next to no time, so the new segment takes the very next draws after
        // the landing's.
        ASSERT_TRUE(map().createObstacle(1e-4F));
        int top = 0;
        int length = 0;
        float feverTime = 0;
        // Adds the frames one by one instead of multiplying, to get the same rounding as a clock
        // that is advanced each frame.
        for (int step = feverStart; step <= steps; ++step) {
            feverTime += 1.0F / 60;
        }
        // Goes up by one for every 5 s of fever, from 1 to at most 6; 12 s give 3.
        const int feverStep = std::min(static_cast<int>(feverTime / 5 + 1), 6);
        // The limit falls as the fever lasts: 50 at step 1, 35 at 2 and 3, 20 at 4 and 5, and 5 at
        // 6.
        if (dice.below(100) <= 50 - 15 * (feverStep / 2)) {
            const int sign = signOf(dice);
            // The sign is applied before the remainder, which keeps it, so the height changes by
            // up to 79 either way in the fever and up to 24 otherwise. It never ends below 20.
            top = std::max(lastTop + static_cast<int>(sign * dice.draw() % (speedLevel > 0 ? 80 : 25)), 20);
            length = dice.below(35) + 12;
        } else {
            // With a combo of 20 or more the condition stops early and takes no draw.
            const int shortest = combo < 20 && dice.below(2) == 1 ? 2 : 1;
            // The number is not needed here, but without taking it all later draws would be one
            // place off.
            dice.below(2);  // How many segments.
            const int sign = signOf(dice);
            top = std::max(lastTop + sign * (dice.below(speedLevel > 0 ? 36 : 10) + 30), 20);
            length = lastTop - top <= 80 ? dice.below(3) + shortest : 12;
        }
        EXPECT_EQ(segments.at(made)->top, top);
        EXPECT_EQ(segments.at(made)->length, length);
    }
    // Plays on until the coins of the last landing have been measured too.
    ASSERT_TRUE(playUntil(player, [&] {
        followFlights();
        return flights.empty();
    }));
}

// The crowd's call has no sound, but its waits of 20 to 29 s are drawn among the round's draws: the first in the
// opening, where nothing else draws, and the next once that wait has run out.
TEST_F(HurdlesRound, DrawsTheWaitsForTheCrowdsCallInTheirPlace) {
    constexpr unsigned short kSeed = 3;
    enterRound(gamecode::kHurdles);
    std::vector<int> draws{0};  // By frame, from 1.
    int openingEnd = 0;
    // The first wait is drawn near frame 60 and lasts at most 29 s, so it runs out by about frame
    // 1800, within these 1860.
    for (int frame = 1; frame <= 31 * 60; ++frame) {
        // Each frame draws from the seed afresh, so that its draws can be counted.
        srand48(kSeed);
        step();
        // The number that comes next tells how many were used. If the frame drew twice, this is
        // the third of the sequence, and the replay below passes two before it meets it.
        const long next = lrand48();
        GameDraws dice(kSeed);
        int drawn = 0;
        // The limit ends the search if the number does not turn up.
        while (dice.draw() != next && drawn < 1000) {
            ++drawn;
        }
        draws.push_back(drawn);
        // Keeps the first frame in which the runner's picture is shown.
        openingEnd = openingEnd == 0 && screen::shows("hw_runman.png") ? frame : openingEnd;
    }
    const auto firstWait = std::ranges::find_if(draws, [](int drawn) { return drawn > 0; }) - draws.begin();
    EXPECT_NEAR(firstWait, 60, 1);
    EXPECT_EQ(std::accumulate(draws.begin(), draws.begin() + openingEnd, 0), 1) << "in the opening";

    // The wait is counted down a second at a time, and drawn anew only once it has run out.
    const int waitSeconds = 20 + GameDraws(kSeed).below(10);
    for (int second = 1; second < waitSeconds; ++second) {
        EXPECT_EQ(draws.at(firstWait + 60 * second), 0) << second << " s into the wait";
    }
    EXPECT_EQ(draws.at(firstWait + 60 * waitSeconds), 1) << "the next wait";
}

TEST_F(HurdlesRound, ScoresWhatAnOnlookerCounts) {
    for (const long seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        startRunning({}, seed);
        const int goldBefore = NSDefault::getGold();
        HurdlesPlayer player(*this);
        Scorekeeper keeper(audio());
        int framesAfterTime = 0;
        ASSERT_TRUE(playUntil(player, [&] {
            keeper.watch();
            // Stops at the first frame in which the two scores differ, so a failure shows where
            // they part. Otherwise the round goes on for 170 frames after the time is over, to
            // catch landings that must no longer count.
            return keeper.score != hwplay->score || (isTimeOver() && ++framesAfterTime == 170);
        }));
        screenshot("hurdles-time-over");

        ASSERT_EQ(hwplay->score, keeper.score);
        EXPECT_TRUE(screen::reads(std::to_string(keeper.score)));
        EXPECT_EQ(trplay->eventScores[gamecode::kHurdles], keeper.score);
        EXPECT_EQ(storedInt(savekey::kGold), goldBefore + keeper.gold);
        // Makes sure the run had enough hurdles, gaps and fevers for the comparison to mean
        // something.
        EXPECT_GE(keeper.hurdles, 10);
        EXPECT_GE(keeper.gaps, 5);
        EXPECT_GE(keeper.fevers, 1);
    }
}

TEST_F(HurdlesRound, LeadsFromTheHubToTheGameOverPanel) {
    openHub();
    startFromHub(gamecode::kHurdles);
    HurdlesPlayer player(*this);
    playRound(player);
    awaitGameOver();
    EXPECT_GT(hwplay->score, 0);
    EXPECT_EQ(HWSaveData.getMaxScore(), hwplay->score);
}

TEST_F(HurdlesRound, RunsFasterInAWiderViewWhileTheFeverHoldsTheClock) {
    startRunning();
    HurdlesPlayer player(*this, 1000);
    ASSERT_TRUE(playUntil(player, [] { return hwplay->combo >= 6; }));
    screenshot("hurdles-run");
    ASSERT_TRUE(playUntil(player, [&] { return isFever(); }));
    const std::vector<std::string> clock = screen::textsIn("time1.fnt");
    for (const Hurdle& hurdle : map().segments().front()->hurdles) {
        EXPECT_TRUE(hurdle.hit) << "blown away";
    }

    // Counts on through both of the next calls, so the second look comes 8 s into the fever and
    // not 8 s after the first.
    int frames = 0;
    ASSERT_TRUE(playUntil(player, [&] { return ++frames == 4 * 60; }));
    screenshot("hurdles-fever");
    EXPECT_NEAR(HurdlesSight::look().scale, 0.74, 1e-4);
    EXPECT_NEAR(HurdlesSight::look().runner.x, 80, 0.01);
    for (const char* picture : {"hw_zero.png", "hw_zero_front.png", "hw_zero_back.png", "hw_manshadow.png"}) {
        EXPECT_TRUE(screen::shows(picture)) << picture;
    }
    ASSERT_TRUE(playUntil(player, [&] { return ++frames == 8 * 60; }));
    EXPECT_NEAR(HurdlesSight::look().scale, 0.77, 1e-4);
    EXPECT_NEAR(measureSpeed(), 9.9, 0.01);
    EXPECT_EQ(screen::textsIn("time1.fnt"), clock);

    // Nobody jumps any more. Even without a mistake a full gauge loses 0.07 a frame and is empty
    // after about 1430 frames, so 2000 are enough.
    ASSERT_TRUE(runUntil([&] { return !isFever(); }, 2000));
    EXPECT_EQ(gauge(), 0);
    wait(5);
    // After a fall his speed is not the usual one, so it is measured only once he runs normally
    // again.
    ASSERT_TRUE(runUntil([] { return runner().hasAny(Player1::NORMAL); }));
    EXPECT_NEAR(measureSpeed(), 6, 0.01);
    EXPECT_NEAR(HurdlesSight::look().scale, 0.96, 1e-4);
    EXPECT_FALSE(screen::shows("hw_zero.png") || screen::shows("hw_zero_front.png"));
    EXPECT_NE(screen::textsIn("time1.fnt"), clock);
}

TEST_F(HurdlesRound, SmashesHurdlesEarlyInAFeverAndPaysForThemLater) {
    startRunning();
    HurdlesPlayer player(*this, 1000);
    // Stands a hurdle in his way, too close to be jumped.
    const auto runIntoHurdle = [&] {
        ASSERT_TRUE(playUntil(player, [] { return runner().hasAny(Player1::NORMAL); }));
        map().segments().front()->hurdles.push_back(
            {.x = static_cast<int>(map().runnerX()) + 10, .type = Hurdle::kHigh});
        // A known level makes the cost of the hit readable from the gauge after a single frame.
        screen::find<ProgressBar>()->setPercentage(90);
        step();
    };
    ASSERT_TRUE(playUntil(player, [&] { return isFever(); }));
    const int combo = hwplay->combo;
    runIntoHurdle();
    EXPECT_EQ(hwplay->combo, combo);
    // Only the frame's drain of 0.07 is gone from the 90, so the hit itself cost nothing.
    EXPECT_NEAR(gauge(), 89.93, 0.001);

    int frames = 0;
    ASSERT_TRUE(playUntil(player, [&] { return ++frames > 7 * 60; }));
    runIntoHurdle();
    EXPECT_EQ(hwplay->combo, 0);
    // 90 less 40 for the hit and 0.07 for the frame; the fever goes on because the gauge is not
    // empty.
    EXPECT_NEAR(gauge(), 49.93, 0.001);
    EXPECT_TRUE(isFever());
}

TEST_F(HurdlesRound, KeepsItsSceneryWholeAndItsSpritesFewHoweverLongItRuns) {
    startRunning({item::kSecond, item::kTime}, 5);
    HurdlesPlayer player(*this, 40);
    const Node& root = *screen::nodes().front();
    int most = 0;
    int frames = 0;
    ASSERT_TRUE(playUntil(player, [&] {
        most = std::max(most, SegmentUtil::getNumberOfChild(root));
        EXPECT_TRUE(spansScreen("farback") && spansScreen("back1_ad") && spansScreen("closeback")) << frames;
        EXPECT_TRUE(spansScreen("normalback", 2.5F)) << frames;
        ++frames;
        // Ends at the first failure, which would otherwise be repeated for every frame that
        // follows.
        return isTimeOver() || HasFailure();
    }));
    EXPECT_GT(map().travelled(), 30000);
    EXPECT_LT(most, 200);
}

TEST_F(HurdlesRound, IsTheSameForTheSameSeedAndStrayTouches) {
    const auto playWildly = [&](long seed) {
        enterRound(gamecode::kHurdles, {}, seed);
        const Player1& man = runner();
        const HurdleMapLayer& track = map();
        std::vector<Vec2> path;
        // The touches have a generator of their own with a fixed seed, so they are the same in
        // every run and take nothing from the game's draws.
        std::minstd_rand whim(7);
        for (int frame = 0; frame < 45 * 60; ++frame) {
            // Three fingers land, lift and are cancelled in any order, anywhere but on the pause button.
            const Vec2 point{static_cast<float>(whim() % 480), static_cast<float>(whim() % 240)};
            const auto finger = static_cast<int>(whim() % 3);
            const std::array gestures{&EngineTest::press, &EngineTest::moveTo, &EngineTest::lift, &EngineTest::cancel};
            // Only 4 of the 30 values stand for a gesture, so the other frames pass without a
            // touch.
            if (const std::size_t gesture = whim() % 30; gesture < gestures.size()) {
                (this->*gestures[gesture])(point, finger);
            }
            step();
            path.push_back({track.travelled(), man.position().y});
        }
        EXPECT_GT(hwplay->score, 0);
        return std::pair(path, static_cast<int>(hwplay->score));
    };
    const auto first = playWildly(11);
    // Comparing outside the macro keeps a failure from printing two paths of 2700 points.
    EXPECT_TRUE(playWildly(11) == first);
    // Another seed must give another run, or the equality above would prove nothing.
    EXPECT_FALSE(playWildly(12) == first);
}

TEST_F(HurdlesRound, TakesNeitherJumpsNorAPauseAfterTimeOver) {
    startRunning();
    ASSERT_TRUE(runUntil(isTimeOver, 43 * 60));
    for (int taps = 0; taps < 60; ++taps) {
        tap(kFinger);
    }
    tapPicture("ui_stop.png");
    EXPECT_EQ(heard("normaljump.mp3"), 0);
    EXPECT_FALSE(screen::shows("stop_back.png"));
}

TEST_F(HurdlesRound, AsksForTheWeekAgainUntilTheServerAnswers) {
    startRunning();
    // Set only once the round is running, so the failure meets the request at its end.
    server().fail("getweek");
    ASSERT_TRUE(runUntil([] { return screen::reads("네트워크 상태가 좋지 않습니다."); }, 47 * 60));
    wait(0.5F);
    screenshot("hurdles-no-network");
    server().mend("getweek");
    tapText("다시 시도합니다.");
    awaitGameOver();
}

TEST_F(HurdlesRound, StandsStillWhilePaused) {
    startRunning();
    tapPicture("ui_stop.png");
    const float travelled = map().travelled();
    tap({440, 100});
    wait(1);
    screenshot("hurdles-paused");
    EXPECT_TRUE(screen::shows("stop_back.png"));
    EXPECT_EQ(map().travelled(), travelled);
    EXPECT_EQ(heard("normaljump.mp3"), 0);
}

TEST_F(HurdlesRound, MarksAScoreAboveTheWeeksBest) {
    startRunning();
    HWSaveData.setWeeklyMaxScore(1, 300);
    HurdlesPlayer player(*this);
    // The first two awards bring 100 and 200, so the score stops at exactly 300, which equals the
    // week's best but does not beat it.
    ASSERT_TRUE(playUntil(player, [] { return hwplay->score == 300; }));
    EXPECT_FALSE(screen::shows("hw_max.png"));
    ASSERT_TRUE(playUntil(player, [] { return hwplay->score > 300; }));
    EXPECT_TRUE(screen::shows("hw_max.png"));
}

using HurdlesItems = HurdlesTest;

TEST_F(HurdlesItems, TheShieldForgivesTheFirstHitOrFallOnly) {
    // Nobody jumps here: with the first seed he runs into a hurdle, with the second he falls off
    // the end of the run-up.
    for (const long seed : {kHurdleOnRunUp, kClearRunUp}) {
        SCOPED_TRACE(seed);
        startRunning({item::kShield}, seed);
        // Gives him a combo to lose, so that it shows whether the mistake was forgiven.
        hwplay->combo = 3;
        ASSERT_TRUE(runUntil([&] { return heard("shield.mp3") == 1; }));
        EXPECT_EQ(hwplay->combo, 3);
        EXPECT_EQ(screen::shows("shield.png"), seed == kHurdleOnRunUp);
        ASSERT_TRUE(runUntil([&] { return heard("uhuh.mp3") == 1; }, 2000));
        EXPECT_EQ(hwplay->combo, 0);
        EXPECT_EQ(heard("shield.mp3"), 1);
    }
}

TEST_F(HurdlesItems, TimeLengthensTheRoundByATenth) {
    startRunning({item::kTime});
    ASSERT_TRUE(runUntil([&] { return heard("timeover.mp3") == 1; }, 50 * 60));
    // 42 s and a tenth of it; without the item the round is over within 43 s.
    EXPECT_NEAR(hwplay->elapsed, 46.2, 0.05);
    EXPECT_EQ(heard("bonustime.mp3"), 1);
}

TEST_F(HurdlesItems, TheFirstLowersTheHighHurdles) {
    for (const bool used : {false, true}) {
        startRunning({used ? item::kFirst : item::kExp}, kHurdleOnRunUp);
        hwplay->combo = 10;
        // The run without the item shows that high hurdles would come within the 30 s, so their
        // absence in the other run is due to the item.
        EXPECT_EQ(runUntil([] { return screen::shows("hurdle3.png"); }, 30 * 60), !used);
        // A crash proves that hurdles did come in the run with the item, only not the high ones.
        EXPECT_TRUE(!used || heard("crashonhurdle.mp3") > 0);
    }
}

TEST_F(HurdlesItems, TheSecondWidensTheViewAndNoTrackVanishesInIt) {
    startRunning({item::kSecond});
    EXPECT_NEAR(HurdlesSight::look().scale, 0.9, 1e-4);
    const Ref<Obstacle> runUp = map().segments().front();
    // Until all tiles have been made, the last sprite is not yet the end of the run-up.
    ASSERT_TRUE(runUntil([&] { return runUp->tilesMade == runUp->length; }));
    const Ref<Sprite> lastTile = runUp->sprites.back();
    float rightEdge = 0;
    ASSERT_TRUE(runUntil([&] {
        // Keeps the last value from while the tile was on stage, since its place means nothing
        // after it has been removed.
        rightEdge = lastTile->isOnStage() ? screen::boundsOf(*lastTile).x + 90 : rightEdge;
        return !lastTile->isOnStage();
    }));
    EXPECT_LT(rightEdge, 0);

    HurdlesPlayer player(*this);
    // The item's view and the fever's multiply: 0.9 * 0.74 = 0.666.
    EXPECT_TRUE(playUntil(player, [] { return std::abs(HurdlesSight::look().scale - 0.9 * 0.74) < 1e-4; }));
    screenshot("hurdles-wide-fever");
}
