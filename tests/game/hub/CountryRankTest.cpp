/*
 * Checks the country ranking that the hub opens, with the demo server's list or with rows written
 * by the test. openWith() sets the server's answer before it opens the hub, and bars() then reads
 * the percentages of the progress bars that share a picture, one picture for users and one for
 * scores.
 */
#include "game/hub/HubTest.h"
#include "results/friends/FacebookRank.h"
#include "results/rankings/CountryRank.h"

using namespace engine;
using namespace testing;

namespace {

class Countries : public HubTest {
protected:
    void open() {
        openHub();
        hub().showCountryRank();
        settle();
    }

    void openWith(const std::string& rows) {
        answerWith("getflagranks", R"({"state": "ok", "list": [)" + rows + "]}");
        open();
    }

    // Top first.
    static std::vector<float> bars(const std::string& picture) {
        std::vector<float> percentages;
        for (const ProgressBar* bar : screen::all<ProgressBar>()) {
            if (bar->picture() == picture) {
                percentages.push_back(bar->percentage());
            }
        }
        return percentages;
    }
};

TEST_F(Countries, ListTheServersBestTenAndLeadToTheFriends) {
    server().useDemoContent();
    server().fail("getrequests");
    open();
    ASSERT_GT(server().answered("getflagranks").back()["list"].getArray().size(), 9U);
    EXPECT_THAT(screen::textsIn("countryrank.fnt"), SizeIs(20));
    screenshot("hub-countries");

    tapAndSettle("main_mini_facebookrank.png");
    EXPECT_TRUE(isInView<FacebookRank>());
}

TEST_F(Countries, ScaleTheirBarsToTheLargestOfTheRowsShown) {
    std::string rows = R"({"flag": "kr", "user": 10, "score": 800}, {"flag": "nowhere", "user": 40, "score": 200})";
    // Eight empty rows bring the list to ten, so the row with 9000 comes eleventh. If it counted
    // towards the maximum, the bars of the first two rows would shrink to almost nothing.
    for (int row = 2; row < 10; ++row) {
        rows += ", {}";
    }
    openWith(rows + R"(, {"flag": "no", "user": 9000, "score": 9000})");

    // The largest user figure shown is 40, so 10 gives 25 percent. The largest score is 800, so
    // 200 gives 25.
    EXPECT_THAT(bars("main_countryrank_user.png"), ElementsAre(25, 100, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(bars("main_countryrank_score.png"), ElementsAre(100, 25, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(isAt("kr.png", {142, 221}));
    EXPECT_TRUE(screen::reads("200"));
    EXPECT_FALSE(screen::shows("no.png"));
}

TEST_F(Countries, HaveEmptyBarsWhenNoFigureIsAboveZero) {
    // Wrong types, negative figures and a bare number as a row are all put up with, and ten bars
    // still appear for three rows.
    openWith(R"({"flag": 3, "user": 0, "score": -5}, {"user": "many", "score": -1e30}, 7)");
    EXPECT_THAT(bars("main_countryrank_user.png"), AllOf(SizeIs(10), Each(0)));
    EXPECT_THAT(bars("main_countryrank_score.png"), AllOf(SizeIs(10), Each(0)));
}

}  // namespace
