#include <cstdlib>

#include "events/records/RecordStore.h"
#include "fixture/GameTest.h"

using PlayState = GameTest;

TEST_F(PlayState, TurnsExperienceIntoLevelsUpToAHundred) {
    playInfo->initLvTable();
    struct Case {
        int exp, level, rest;
    };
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
        for (; !playInfo->getTornavelGame().empty(); playInfo->popGame()) {
            order += playInfo->getTornavelGame();
        }
        ++orders[order];
    }
    EXPECT_EQ(orders.size(), 24U);
    EXPECT_NEAR(orders["ACAKBSHW"], kDraws * (1.0 / 4 + 3.0 / 4 / 24), 100);
}

TEST_F(PlayState, KeepsTheBestOfAllTimeAndOfTheWeek) {
    using enum RecordStore::Outcome;
    struct Case {
        int week, score;
        RecordStore::Outcome outcome;
        int best, weekly;
    };
    for (const Case& c :
         {Case{7, 500, Best, 500, 500}, Case{7, 500, None, 500, 500}, Case{8, 100, WeeklyBest, 500, 100},
          Case{8, 99, None, 500, 100}, Case{8, 500, WeeklyBest, 500, 500}, Case{8, 501, Best, 501, 501}}) {
        EXPECT_EQ(BS2SaveData.submit(c.week, c.score), c.outcome) << c.score;
        EXPECT_EQ(storedInt("BS2_MAXSCORE"), c.best);
        EXPECT_EQ(storedInt("BS_WMAXSCORE"), c.weekly);
        EXPECT_EQ(storedInt("BS_LASTWEEK"), c.week);
    }
}
