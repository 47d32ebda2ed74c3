/*
 * Shoots arrows of known points and checks what they bring: score, combo, gauge, gold, the card
 * and the fever. Outside a fever an arrow earns 200 times its points times one more than the
 * combo, and in a fever twice that. Combo and gauge carry over from shot to shot, so the order of
 * the points matters.
 */
#include "game/archery/ArcheryTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using ArcheryScoring = ArcheryTest;

TEST_F(ArcheryScoring, MultipliesHitsInARowAndFillsTheGauge) {
    struct Case {
        int points, gain, combo;
        float gauge;
    };
    startRound();
    int score = 0;
    // A hit is 8 or more and joins the combo before it is scored: 9 as the second hit makes 9 *
    // 200 * 3 = 5400. The gauge gains 8 for each point above 7, so 10, 9 and 8 bring 24, 16 and 8.
    // A 7 still scores but ends the combo.
    for (const Case& c : {Case{10, 4000, 1, 24}, Case{9, 5400, 2, 40}, Case{8, 6400, 3, 48}, Case{7, 1400, 0, 48},
                          Case{1, 200, 0, 48}, Case{0, 0, 0, 48}, Case{8, 3200, 1, 56}}) {
        SCOPED_TRACE(c.points);
        shoot({c.points});
        score += c.gain;
        EXPECT_EQ(acplay->score, score);
        EXPECT_EQ(textIn("bonusscore.fnt"), "+" + std::to_string(c.gain));
        EXPECT_EQ(textIn("gamecombo.fnt"), c.combo > 0 ? std::to_string(c.combo) : "");
        EXPECT_EQ(gauge(), c.gauge);
        wait(0.5F);
        screenshot("archery-result-" + std::to_string(c.points));
    }
    EXPECT_EQ(audio().timesPlayed("p2.mp3") + audio().timesPlayed("p3.mp3"), 2);
    EXPECT_EQ(audio().timesPlayed("uhuh.mp3"), 3);
    EXPECT_EQ(trplay->eventScores["AC"], score);
    EXPECT_EQ(playInfo->roundGold, 0);
}

TEST_F(ArcheryScoring, KeepsTheComboThroughOneMissWithTheShield) {
    startRound({"shield"});
    // The shield keeps the combo at 1 for the first 5, which earns 5 * 200 * 2 = 2000; the second
    // 5 drops it to 0 and earns 1000.
    shoot({10, 5});
    EXPECT_EQ(acplay->score, 4000 + 2000);
    wait(0.2F);
    EXPECT_TRUE(screen::shows("shield.png"));
    screenshot("archery-shield");
    shoot({9, 5});
    EXPECT_EQ(acplay->score, 6000 + 5400 + 1000);
    EXPECT_EQ(audio().timesPlayed("shield.mp3"), 1);
    EXPECT_EQ(audio().timesPlayed("uhuh.mp3"), 1);
}

TEST_F(ArcheryScoring, TurnsTheCardOverForThePointsAndMarksOnlyArrowsOnTheTarget) {
    startRound();
    for (const auto& [points, digits] : {std::pair{10, ""}, {6, "6"}, {0, "0"}}) {
        shoot({points});
        wait(0.5F);
        const Sprite* back = screen::sprite("aw_arrowscore_back2.png");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(dynamic_cast<Label&>(*back->children().front()).text(), digits);
        EXPECT_FALSE(screen::shows("aw_arrowscore_back.png"));
        wait(0.8F);
        EXPECT_EQ(screen::sprites("aw_arrowscore_now.png").size(), points > 0 ? 1U : 0U);
    }
    EXPECT_EQ(screen::sprites("aw_arrowscore_past.png").size(), 2U);
}

TEST_F(ArcheryScoring, LosesSightOfAnArrowThatMissesTheTarget) {
    startRound();
    for (const int points : {1, 0}) {
        // shoot would wait until the bow is ready again and miss the moment when the arrow has
        // just landed.
        ArcheryPlayer player(*this, {points});
        ASSERT_TRUE(runUntil([&] {
            player.act();
            return player.arrowsShot() == 1;
        }));
        wait(0.9F);
        EXPECT_EQ(screen::shows("aw_arrowPoint.png"), points > 0);
        screenshot("archery-landed-" + std::to_string(points));
    }
}

TEST_F(ArcheryScoring, InFeverDoublesPaysGoldAndShrinksTheTarget) {
    saveData->createJSON();
    saveData->setKeyValue(savekey::kGold, 100);
    startRound();
    reachFever();
    EXPECT_EQ(audio().music, "RetroSpace.mp3");
    const std::string time = textIn("time1.fnt");
    const int before = acplay->score;

    std::vector<int> sizes;
    for (const int points : {10, 9, 8, 10, 10, 10, 10, 8}) {
        shoot({points});
        sizes.push_back(archery::targetSize());
    }
    EXPECT_THAT(sizes, ElementsAre(100, 80, 80, 80, 60, 60, 40, 40));
    // Five tens before the fever leave a combo of 5, so its first arrow counts 7 times. Gold is
    // 10, 7 and 4 for a 10, a 9 and an 8: five tens, one nine and two eights make 65.
    EXPECT_EQ(acplay->score - before, 400 * (7 * 10 + 8 * 9 + 9 * 8 + (10 + 11 + 12 + 13) * 10 + 14 * 8));
    EXPECT_EQ(textIn("main1.fnt"), "65");
    EXPECT_EQ(storedInt(savekey::kGold), 165);
    EXPECT_EQ(audio().timesPlayed("shout.mp3"), 1);
    EXPECT_EQ(textIn("time1.fnt"), time);

    wait(1.3F);
    screenshot("archery-fever");
    // The card draws the smallest target as large as any other.
    const float mark = (screen::centreOf(*screen::sprite("aw_arrowscore_now.png")) - Vec2{330, 160}).length();
    // An eight lies two to three rings out; at 2.5 a ring on the card the middle is 6.25.
    EXPECT_NEAR(mark, 6.25F, 0.8F);
    wait(3);
    EXPECT_EQ(audio().timesPlayed("se_takegold01.mp3"), 65);
    EXPECT_FALSE(screen::shows("coin.png"));
}

TEST_F(ArcheryScoring, EndsAFeverWhenTheGaugeHasDrainedAndRestoresTheTargetAtTheNextDraw) {
    startRound();
    reachFever();
    shoot({10, 10});
    wait(0.7F);
    screenshot("archery-fever-coins");
    const float full = gauge();
    int frames = 0;
    // Counting in the condition gives the checks made until the music changes; at 0.07 a frame a
    // gauge of 98 takes 1400.
    ASSERT_TRUE(runUntil([&] { return ++frames > 0 && audio().music == "hotshots.mp3"; }, 2000));
    EXPECT_NEAR(frames, full / 0.07F, 2);
    wait(0.5F);
    EXPECT_FALSE(isInFever());
    EXPECT_EQ(audio().timesPlayed("exitzero.mp3"), 1);
    EXPECT_EQ(archery::targetSize(), 80);
    drawBow();
    EXPECT_EQ(archery::targetSize(), 100);
}

TEST_F(ArcheryScoring, ShootsTheDrawnBowAtTimeOverAndCountsItButStartsNoFever) {
    startRound();
    shoot({10, 10, 10, 10});
    const int before = acplay->score;
    drawBow();
    ASSERT_TRUE(runUntil(
        [&] {
            const Vec2 error = archery::kTarget - archery::sight() - Vec2{2 * static_cast<float>(archery::wind()), 0};
            // 25 undoes the division of the finger's offset in the bow, so a remaining error
            // within 2 is closed by one move.
            moveTo(archery::kPad + error * 25);
            return screen::shows("timeover.png");
        },
        3000));
    wait(1.5F);
    EXPECT_GT(acplay->score, before);
    // Four tens left the gauge at 96, so one more hit fills it, which before time over would start
    // a fever.
    EXPECT_EQ(gauge(), 100);
    EXPECT_FALSE(isInFever());
    screenshot("archery-time-over");

    lift(archery::kPad);
    drawBow();
    tapPicture("ui_stop.png");
    EXPECT_FALSE(archery::isBowDrawn());
    EXPECT_FALSE(screen::shows("stop_back.png"));
}

}  // namespace
