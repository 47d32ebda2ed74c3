/*
 * Checks the rules behind the screens: levels from experience, the drawn order of the tournament,
 * and the best scores. The draws come from the lrand48 sequence, so a seed set with srand48 makes
 * them repeatable.
 */
#include <cstdlib>

#include "events/records/RecordStore.h"
#include "fixture/GameDraws.h"
#include "fixture/GameTest.h"

using PlayState = GameTest;

TEST_F(PlayState, TurnsExperienceIntoLevelsUpToAHundred) {
    playInfo->initLvTable();
    struct Case {
        int exp, level, rest;
    };
    // Leaving level n takes 5n experience, so 14 is 5 for level 1 and 9 towards level 3. Level 99
    // starts at 24,255 and needs 495 more. Level 100 keeps no rest, and a negative amount counts
    // as none.
    for (const Case& c : {Case{0, 1, 0}, Case{4, 1, 4}, Case{5, 2, 0}, Case{14, 2, 9}, Case{15, 3, 0},
                          Case{24749, 99, 494}, Case{24750, 100, 0}, Case{INT_MAX, 100, 0}, Case{INT_MIN, 1, 0}}) {
        EXPECT_EQ(playInfo->getLV_EXP(c.exp), (GameSystem::Level{c.level, c.rest})) << c.exp;
    }
    EXPECT_EQ(playInfo->expFromLv(1), 5);
    EXPECT_EQ(playInfo->expFromLv(250), 495);
}

TEST_F(PlayState, DrawsEveryOrderOfTheTournamentAndLeavesAQuarterUnshuffled) {
    constexpr int kDraws = 4000;
    std::map<std::string, int> orders;
    srand48(1);
    for (int i = 0; i < kDraws; ++i) {
        playInfo->createTornavelOrder();
        std::string order;
        // Popping until the name is empty also clears the queue for the next draw.
        for (; !playInfo->getTornavelGame().empty(); playInfo->popGame()) {
            order += playInfo->getTornavelGame();
        }
        ++orders[order];
    }
    EXPECT_EQ(orders.size(), 24U);
    // 4000 × (1/4 + 1/32) = 1125: the quarter left alone, plus a 24th of the shuffled rest.
    EXPECT_NEAR(orders["ACAKBSHW"], kDraws * (1.0 / 4 + 3.0 / 4 / 24), 100);
}

TEST_F(PlayState, ShufflesTheTournamentWithTheDrawsThatFollowTheSeed) {
    struct Case {
        long seed;
        const char* order;
        int draws;
    };
    // A draw lets each shuffle happen and three more make its swaps; a last one says no more.
    for (const Case& c : {Case{1, "AC AK BS HW", 1}, Case{5, "AC AK BS HW", 5}, Case{3, "AK BS HW AC", 5},
                          Case{6, "AK AC HW BS", 9}, Case{14, "HW AC AK BS", 9}}) {
        srand48(c.seed);
        playInfo->createTornavelOrder();
        // Taken at once, as it shows how far the sequence has moved: 1 draw for no shuffle, 5 for
        // one, 9 for two.
        const long next = lrand48();
        std::string order;
        for (const std::string& code : playInfo->tornavelOrder) {
            order += (order.empty() ? "" : " ") + code;
        }
        EXPECT_EQ(order, c.order) << c.seed;
        GameDraws after(c.seed);
        after.skip(c.draws);
        EXPECT_EQ(next, after.draw()) << c.seed;
    }
}

TEST_F(PlayState, KeepsTheBestOfAllTimeAndOfTheWeek) {
    using enum RecordStore::Outcome;
    struct Case {
        int week, score;
        RecordStore::Outcome outcome;
        int best, weekly;
    };
    // The cases build on one another. Equalling a best does not beat it: 500 in week 8 is a best
    // of that week alone.
    for (const Case& c :
         {Case{7, 500, Best, 500, 500}, Case{7, 500, None, 500, 500}, Case{8, 100, WeeklyBest, 500, 100},
          Case{8, 99, None, 500, 100}, Case{8, 500, WeeklyBest, 500, 500}, Case{8, 501, Best, 501, 501}}) {
        EXPECT_EQ(BS2SaveData.submit(c.week, c.score), c.outcome) << c.score;
        EXPECT_EQ(storedInt("BS2_MAXSCORE"), c.best);
        EXPECT_EQ(storedInt("BS_WMAXSCORE"), c.weekly);
        EXPECT_EQ(storedInt("BS_LASTWEEK"), c.week);
    }
}
