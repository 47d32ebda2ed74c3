/*
 * Opens the world records from the event selection and compares the panel with what the server was
 * asked and what it answered. openSelection has to come first, and tapRecordButton then acts on
 * the page in view.
 */
#include <set>

#include "fixture/GameTest.h"

using namespace engine;

class WorldRecords : public GameTest {
protected:
    void openSelection() {
        server().useDemoContent();
        server().fail("getrequests");
        openHub();
        tapPicture("main_start.png");
        wait(0.7F);
    }

    // Of the page that is showing.
    void tapRecordButton() {
        tap(screen::sprite("gameselect_back.png")->worldPoint({228, 199}));
        wait(0.7F);
    }
};

TEST_F(WorldRecords, ShowEachGamesRankingUnderItsTitle) {
    // Maps the type sent to the server to the title's picture. Its size also sets how many pages
    // are visited.
    const std::map<std::string, std::string> titles{
        {"AC", "archery"}, {"AK", "clay"}, {"BS", "basketball"}, {"HW", "hurdle"}, {"TORNAVEL", "challengemode"}};
    openSelection();
    std::set<std::string> seen;
    for (std::size_t page = 0; page < titles.size(); ++page) {
        tapRecordButton();
        // Each visit sends one request, so the request at this index belongs to this page. The
        // game is learned from it, which leaves the order of the pages free.
        const std::string game = server().received("getmaxscores").at(page)["type"].getString();
        const JsonBox::Object answer = server().answered("getmaxscores").back();
        seen.insert(game);
        screenshot("records-" + titles.at(game));
        EXPECT_TRUE(screen::shows("worldrecord_" + titles.at(game) + ".png"));
        EXPECT_EQ(screen::textsIn("rankscore.fnt").at(0), answer["list"].getArray().at(0)["score"].toString());
        EXPECT_THAT(screen::textsIn("main1.fnt"), testing::Contains(answer["alluser"].toString()));
        EXPECT_FALSE(screen::shows("loading.png"));

        tapPicture("main_exit.png");
        wait(0.7F);
        drag({100, 100}, {100, 180});
        wait(0.3F);
    }
    // Five different types in five visits mean that no page came up twice.
    EXPECT_EQ(seen.size(), titles.size());
}

TEST_F(WorldRecords, DrawOnlyTheLatestReplyAndNothingForAFailedOne) {
    openSelection();
    server().setHolding(true);
    tapRecordButton();
    EXPECT_TRUE(screen::shows("loading.png"));
    tapPicture("main_exit.png");
    wait(0.7F);
    tapRecordButton();
    // Both held replies arrive now, the first for a panel already closed. Drawing both would give
    // 20 scores instead of 10.
    server().setHolding(false);
    step(2);
    EXPECT_EQ(screen::textsIn("rankscore.fnt").size(), 10U);

    tapPicture("main_exit.png");
    wait(0.7F);
    server().fail("getmaxscores");
    tapRecordButton();
    EXPECT_THAT(screen::textsIn("rankscore.fnt"), testing::IsEmpty());
    EXPECT_FALSE(screen::shows("loading.png"));
}
