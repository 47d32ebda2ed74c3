#include <algorithm>
#include <array>
#include <regex>

#include "game/hurdles/HurdlesTest.h"

using namespace engine;

class HurdlesRunner : public HurdlesTest {
protected:
    static float height() { return runner().position().y - 120; }

    // The highest he gets before he is running again or jumps anew.
    float flyOut() {
        const int jumps = heard("normaljump.mp3");
        float highest = height();
        EXPECT_TRUE(runUntil([&] {
            highest = std::max(highest, height());
            return runner().hasAny(Player1::NORMAL) || heard("normaljump.mp3") > jumps;
        }));
        return highest;
    }

    static constexpr float kLowJump = 26.4F;
    static constexpr float kFullJump = 73.7F;
};

TEST_F(HurdlesRunner, StandsThroughTheOpeningWhateverIsTouchedAndThenRuns) {
    enterRound(gamecode::kHurdles, {item::kSecond, item::kShield, item::kTime});
    tap(kFinger);
    press(kFinger);
    wait(0.6F);
    screenshot("hurdles-opening");
    EXPECT_TRUE(screen::shows("hw_startman.png"));
    EXPECT_TRUE(screen::shows("item_wideview1_1.png"));
    EXPECT_TRUE(screen::reads("60"));
    EXPECT_EQ(map().travelled(), 0);

    wait(1);
    lift(kFinger);
    EXPECT_FLOAT_EQ(measureSpeed(), 6);
    EXPECT_TRUE(screen::shows("hw_runman.png"));
    EXPECT_FALSE(screen::shows("hw_startman.png"));
    EXPECT_EQ(heard("normaljump.mp3"), 0);
    EXPECT_EQ(height(), 0);
}

TEST_F(HurdlesRunner, JumpsHigherTheLongerTheFingerStaysDown) {
    struct Case {
        int frames;
        float height;
    };
    for (const Case& c : {Case{0, kLowJump}, Case{4, kLowJump}, Case{12, 54.6F}, Case{26, kFullJump}}) {
        SCOPED_TRACE(c.frames);
        startRunning();
        press(kFinger);
        EXPECT_EQ(runner().jumpBenefic(), 0);
        step(c.frames);
        screenshot("hurdles-jump");
        lift(kFinger);
        EXPECT_NEAR(flyOut(), c.height, 0.2);
        EXPECT_EQ(height(), 0);
        EXPECT_EQ(hwplay->score, 0) << "there is nothing to gain on the run-up";
    }
}

TEST_F(HurdlesRunner, KeepsATouchInTheAirForTheLanding) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        startRunning();
        tap(kFinger);
        step(15);
        press(kFinger);
        if (!held) {
            lift(kFinger);
        }
        flyOut();
        ASSERT_EQ(heard("normaljump.mp3"), 2);
        EXPECT_NEAR(flyOut(), held ? kFullJump : kLowJump, 0.2);
        EXPECT_EQ(heard("normaljump.mp3"), 2);
        lift(kFinger);
    }
}

TEST_F(HurdlesRunner, KnocksAHurdleOverAndPassesThroughOthersWhileHeBlinks) {
    startRunning({}, kHurdleOnRunUp);
    hwplay->combo = 3;
    const Hurdle first = map().segments().front()->hurdles.at(0);
    ASSERT_TRUE(runUntil([&] { return heard("crashonhurdle.mp3") == 1; }));
    EXPECT_NEAR(map().runnerX(), static_cast<float>(first.x) - 11, 3);
    EXPECT_EQ(hwplay->combo, 0);
    EXPECT_FLOAT_EQ(measureSpeed(), 6);

    step(7);
    screenshot("hurdles-hit");
    EXPECT_GT(first.sprite->rotation(), 0);
    step(62);
    EXPECT_TRUE(runner().hasAny(Player1::SUPER));
    EXPECT_EQ(heard("crashonhurdle.mp3"), 1);
    step(4);
    EXPECT_FALSE(runner().hasAny(Player1::SUPER));
    EXPECT_TRUE(screen::shows("hw_runman.png"));
}

// While the segment he lands on is tested, his feet stay as high above the track as in the picture he landed in. The
// segments after it are tested with his feet as they are once he runs.
TEST_F(HurdlesRunner, LandsWithHisFeetStillTuckedUpOverAHurdleAtHisHeels) {
    struct Case {
        std::size_t segment;
        int type;
        bool hit;
    };
    // Lower and higher than the tuck of his feet, which is 36 or 40 in this picture and the next. The second segment
    // of this track lies 14 below the run-up, so that a low hurdle on it reaches above his feet only once they are
    // down.
    constexpr long kSeedWithTheSecondALittleLower = 16;
    for (const Case& c : {Case{0, Hurdle::kLow, false}, Case{0, Hurdle::kHigh, true}, Case{1, Hurdle::kLow, true}}) {
        SCOPED_TRACE(testing::Message() << c.segment << " " << c.type);
        startRunning({}, kSeedWithTheSecondALittleLower);
        ASSERT_TRUE(runUntil([] { return map().segments().size() > 1; }));
        ASSERT_EQ(map().segments()[1]->top, 106);
        press(kFinger);
        ASSERT_TRUE(runUntil([] { return runner().jumpBenefic() == 40; }));
        // Dropped to just below the run-up, he lands on it in the next step, level with a hurdle only then.
        runner().setY(70);
        map().segments().at(c.segment)->hurdles.push_back({.x = static_cast<int>(map().runnerX()) - 4, .type = c.type});
        step();
        ASSERT_TRUE(runner().hasAny(Player1::NORMAL));
        step(2);
        EXPECT_EQ(heard("crashonhurdle.mp3"), c.hit ? 1 : 0);
        lift(kFinger);
    }
}

TEST_F(HurdlesRunner, FallsOffTheEndAndIsThrownBackWithoutAScore) {
    startRunning();
    hwplay->combo = 3;
    ASSERT_TRUE(runUntil([] { return runner().hasAny(Player1::UNJI); }));
    EXPECT_NEAR(map().runnerX(), 1026, 6);
    step(22);
    screenshot("hurdles-fall");

    ASSERT_TRUE(runUntil([] { return runner().isDown(); }));
    EXPECT_EQ(hwplay->combo, 0);
    EXPECT_FLOAT_EQ(measureSpeed(), 36);
    tap(kFinger);
    ASSERT_TRUE(runUntil([] { return runner().hasAny(Player1::REVIVE); }));
    tap(kFinger);
    step(16);
    screenshot("hurdles-revival");

    ASSERT_TRUE(runUntil([] { return runner().hasAny(Player1::NORMAL); }));
    EXPECT_EQ(heard("normaljump.mp3"), 0);
    EXPECT_EQ(hwplay->score, 0);
    // Wherever the track leads him next, the camera comes to rest with him on his line.
    float lastHeight = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            const float height = HurdlesSight::look().runner.y;
            const bool still = height == lastHeight && runner().hasAny(Player1::NORMAL);
            lastHeight = height;
            return still;
        },
        120));
    EXPECT_NEAR(HurdlesSight::look().runner.y, 120, 0.01) << "the camera has followed";
}

TEST_F(HurdlesRunner, IsRevivedAfterEveryFallAndReachesTimeOverWithoutATouch) {
    for (long seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        startRunning({}, seed);
        const Player1& man = runner();
        int falls = 0;
        int framesOffTrack = 0;
        bool wasDown = false;
        for (int frame = 0; frame < 42 * 60 - 5; ++frame) {
            step();
            falls += man.isDown() && !wasDown ? 1 : 0;
            wasDown = man.isDown();
            framesOffTrack = man.hasAny(Player1::NORMAL) ? 0 : framesOffTrack + 1;
            ASSERT_LT(framesOffTrack, 10 * 60);
        }
        EXPECT_GE(falls, 2);
        EXPECT_FALSE(isTimeOver());
        step(10);
        EXPECT_TRUE(isTimeOver());
    }
    const std::vector<std::string> log = takeDiagnostics();
    EXPECT_THAT(log, testing::IsSupersetOf({"target is found", "target is not found"}))
        << "these tracks are to bring both kinds of launch";
    // Each launch is logged alike, whether or not he was under a segment.
    const std::array<std::regex, 3> launchLines{std::regex(R"(\S+f \S+f / \S+f)"),
                                                std::regex(R"(\S+f / \S+f - 0\.5\*\S+f \* \S+f = \S+f)"),
                                                std::regex(R"(initv \S+)")};
    const auto fits = [](const std::string& line, const std::regex& shape) { return std::regex_match(line, shape); };
    for (auto line = log.begin(); line != log.end(); ++line) {
        if (line->starts_with("target is")) {
            ASSERT_GT(log.end() - line, 3);
            const std::vector<std::string> next(line + 1, line + 4);
            EXPECT_TRUE(std::ranges::equal(next, launchLines, fits)) << *line << testing::PrintToString(next);
        }
    }
}
