/*
 * Plays whole archery rounds and compares the game's score, gold and saved best with a count kept
 * apart from it. Referee steps in as the player: on each act it reads the screen, scores an arrow
 * that has come down, and only then lets the archer touch. Its landings also tell whether two
 * rounds ran alike.
 */
#include <algorithm>

#include "game/archery/ArcheryTest.h"

using namespace engine;

namespace {

using ArcheryRound = ArcheryTest;

// Watches an archer, and keeps the score and the gold by itself from where each arrow comes down.
class Referee final : public Player {
public:
    explicit Referee(EngineTest& test) : archer_(test) {}

    void act() override {
        watch();
        archer_.act();
    }

    int score = 0;
    int gold = 0;
    int fevers = 0;
    std::vector<Vec2> landings;

private:
    void watch() {
        if (archery::isBowDrawn()) {
            // Overwritten while the bow is drawn, so what remains after the release is where the
            // arrow comes down.
            landing_ = archery::sight() + Vec2{2 * static_cast<float>(archery::wind()), 0};
        } else if (landing_ && archery::isBowReady()) {
            // Emptying landing_ makes each arrow count once, however long the bow stays ready.
            landings.push_back(*std::exchange(landing_, std::nullopt));
            const float rings = (landings.back() - archery::kTarget).length() / archery::ringWidth();
            // 25 away at a ring width of 10 is 2.5 rings, which cuts to 2 and gives 8 points; from
            // ten rings outwards it is 0.
            count(std::max(10 - static_cast<int>(rings), 0));
        }
        // Comes after count, so a loss that takes the gauge below 0 is raised to 0 here and ends
        // the fever in the same call.
        if (inFever_) {
            gauge_ = std::max(gauge_ - 0.07F, 0.0F);
            inFever_ = gauge_ > 0;
        }
    }

    void count(int points) {
        combo_ = points >= 8 ? combo_ + 1 : 0;
        score += (combo_ + 1) * points * (inFever_ ? 400 : 200);
        if (inFever_) {
            gold += points >= 8 ? 3 * points - 20 : 0;
            // 6 or less costs 25, a 7 changes nothing, and 8, 9 and 10 bring 10, 20 and 30.
            gauge_ = std::min(gauge_ + static_cast<float>(points <= 6 ? -25 : 10 * points - 70), 100.0F);
        } else {
            gauge_ = std::min(gauge_ + static_cast<float>(std::max(points - 7, 0) * 8), 100.0F);
            inFever_ = gauge_ >= 100 && !screen::shows("timeover.png");
            fevers += inFever_ ? 1 : 0;
        }
    }

    ArcheryPlayer archer_;
    std::optional<Vec2> landing_;
    int combo_ = 0;
    float gauge_ = 0;
    bool inFever_ = false;
};

TEST_F(ArcheryRound, GoesFromTheHubAndBackWithTheScoreAndGoldOfItsArrows) {
    openHub();
    const int gold = NSDefault::getGold();
    startFromHub(gamecode::kArchery);
    Referee referee(*this);
    playRound(referee);
    awaitGameOver();

    EXPECT_GE(referee.fevers, 1);
    EXPECT_GT(referee.gold, 0);
    EXPECT_EQ(server().received("getscores").back()["score"].getInt(), referee.score);
    EXPECT_EQ(storedInt(savekey::kGold), gold + referee.gold);
    EXPECT_TRUE(runUntil([&] { return storedInt("AC_MAXSCORE") == referee.score; }));
}

TEST_F(ArcheryRound, IsTheSameForTheSameSeedAndTouches) {
    const auto play = [&](long seed) {
        enterRound(gamecode::kArchery, {}, seed);
        Referee referee(*this);
        playRound(referee);
        EXPECT_EQ(acplay->score, referee.score);
        return referee.landings;
    };
    const std::vector<Vec2> first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

TEST_F(ArcheryRound, IsPlayedOnTheFirstRangeUntilTheReviewOpensAllFive) {
    const auto visit = [&] {
        std::vector<int> visited;
        for (long seed = 1; seed <= 20; ++seed) {
            enterRound(gamecode::kArchery, {}, seed);
            for (int range = 1; range <= 5; ++range) {
                // Lists a range once, at the first seed that shows it.
                if (screen::shows("aw_back" + std::to_string(range) + ".png") && !std::ranges::count(visited, range)) {
                    visited.push_back(range);
                    wait(2);
                    screenshot("archery-scenery-" + std::to_string(range));
                }
            }
        }
        return visited;
    };
    EXPECT_THAT(visit(), testing::ElementsAre(1));
    saveData->setKeyValue(savekey::kReview, 1);
    EXPECT_THAT(visit(), testing::UnorderedElementsAre(1, 2, 3, 4, 5));
}

}  // namespace
