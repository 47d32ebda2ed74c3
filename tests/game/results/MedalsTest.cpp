/*
 * Checks the medal panel of the event selection, which shows four medal counts and one total of
 * weekly bests. The figures are put into the save first, and the panel is then opened and read
 * both by place and by font.
 */
#include "engine/ui/Label.h"
#include "events/records/RecordStore.h"
#include "fixture/GameTest.h"

using namespace engine;

namespace {

using Medals = GameTest;

TEST_F(Medals, ShowTheirCountsAndTheFourEventsWeeklyBestsOfAnyWeekWithoutTheTournaments) {
    struct Figure {
        Vec2 place;
        const char* text;
    };
    saveData->setKeyValue(savekey::kGoldMedals, 1);
    saveData->setKeyValue(savekey::kSilverMedals, 2);
    saveData->setKeyValue(savekey::kCopperMedals, 30);
    saveData->setKeyValue(savekey::kTop10Medals, 400);
    openHub();
    // The panel is made when the selection first opens, after the hub has cleared the bests of weeks gone by.
    const int week = playInfo->week;
    // The total is 100000 + 20000 + 3000 + 400 = 123400. Each best fills a digit of its own, so a
    // missing one would show, and the 5000000 of TR must not be in it.
    ACSaveData.setWeeklyMaxScore(week, 100000);
    AKSaveData.setWeeklyMaxScore(week - 1, 20000);
    BS2SaveData.setWeeklyMaxScore(week - 5, 3000);
    HWSaveData.setWeeklyMaxScore(week, 400);
    TRSaveData.setWeeklyMaxScore(week, 5000000);
    tapPicture("main_start.png");
    wait(0.7F);

    const Sprite* panel = screen::sprite("start_medal.png");
    ASSERT_NE(panel, nullptr);
    for (const Figure& figure : {Figure{{35, 75}, "1"}, Figure{{78, 75}, "2"}, Figure{{121, 75}, "30"},
                                 Figure{{164, 75}, "400"}, Figure{{100, 29}, "123400"}}) {
        const Node* label = screen::childAt(*panel, figure.place);
        ASSERT_NE(label, nullptr) << figure.text;
        EXPECT_EQ(dynamic_cast<const Label&>(*label).text(), figure.text);
    }
    // Reading by font as well proves that no further figure is drawn in either.
    EXPECT_THAT(screen::textsIn("medal.fnt"), testing::ElementsAre("1", "2", "30", "400"));
    EXPECT_THAT(screen::textsIn("totalscore.fnt"), testing::ElementsAre("123400"));
}

}  // namespace
