/*
 * Opens the hub's list of other apps against a scripted server and checks its rows, rewards, icons
 * and fallback. SetUp gives the server three apps and the save 1000 gold. A test then opens the
 * hub, may swap an answer with answerWith, and opens the list, so the swap has to be in place
 * before openList. Results are read from the screen, from the gold in the save and from the log of
 * Java calls, where otherApp carries an app's link and showMoreApps is the fallback.
 */
#include <climits>

#include "fixture/PanelTest.h"

using JsonBox::Object;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MoreAppsList : public PanelTest {
protected:
    static constexpr const char* kRow = "moreapps_list.png";
    static constexpr const char* kClaim = "moreapps_rewards.png";

    void SetUp() override {
        server().setContent(R"({"apps": [
            {"id": "a", "title": "Rocket Hop", "description": "Jump to the stars", "icon": "demo_app1.png",
             "link": "https://example.com/a", "reward": 100},
            {"id": "b", "title": "The Remarkably Long Adventures of a Melon II", "icon": "demo_app2.png",
             "description": "Slice, roll and bounce through two hundred levels", "link": "https://example.com/b",
             "reward": 250},
            {"id": "c", "title": "가나다라마바사아", "description": "Two\nlines", "icon": "demo_app3.png",
             "link": "https://example.com/c", "reward": 1000000}]})");
        saveData->setKeyValue(savekey::kGold, 1000);
    }

    void openList() {
        open("main_moreapps.png");
        ASSERT_TRUE(runUntilArrived([] { return !screen::shows("loading.png"); }));
    }

    // Row 0 is the app that the server lists first, so with the content of SetUp row 1 opens the
    // link of app b.
    void tapRow(int row) { tap(screen::centreOf(*screen::sprites(kRow).at(row))); }

    // Replaces the whole answer, not single fields, so the JSON has to carry its own state. The
    // lambda holds a copy of the text because it runs later, when the server answers.
    void answerWith(const std::string& action, const std::string& json) {
        server().tamper(action, [json](Object& answer) { answer = JsonBox::parse(json).getObject(); });
    }
};

TEST_F(MoreAppsList, OpensStorePagesAndPaysTheirRewardsOnce) {
    openHub();
    openList();
    screenshot("more-apps-list");
    EXPECT_THAT(screen::textsIn("moreapps.fnt"), ElementsAre("+100", "+250", "+1000000"));
    EXPECT_FALSE(screen::shows(kClaim));

    // Row 1 goes first so that the logged links come in the reverse of the list's order, which
    // shows that each row opens its own.
    for (const int row : {1, 0}) {
        tapRow(row);
        dismiss(english("rewardafterexe"), "YES");
    }
    EXPECT_EQ(java().calls("otherApp").at(0).text(0), "https://example.com/b");
    EXPECT_EQ(java().calls("otherApp").at(1).text(0), "https://example.com/a");
    screenshot("more-apps-reward");

    open("main_exit.png");
    openList();
    // One claim pays for both visits: 100 + 250 = 350, and 1000 + 350 = 1350.
    tapPicture(kClaim);
    dismiss("get 350 golds.");
    expectGold(1350);
    EXPECT_FALSE(screen::shows(kClaim));

    // A second visit to the same app brings the claim picture back, but the server has no reward
    // left for it, so the gold stays at 1350.
    tapRow(0);
    dismiss(english("rewardafterexe"), "YES");
    tapPicture(kClaim);
    dismiss(english("noreward"));
    expectGold(1350);
    EXPECT_THAT(java().calls("showMoreApps"), IsEmpty());
}

TEST_F(MoreAppsList, KeepsEachIconNoLargerThanItsPlaceNeeds) {
    // The size served and the size the texture holds after loading. The longer side comes down to
    // 76 and the shape is kept: 100 x 400 shrinks by 76 / 400 to 19 x 76, while 76 x 76 stays as
    // it is.
    struct Case {
        const char* icon;
        engine::PixelSize sent;
        engine::PixelSize kept;
    };
    const std::vector<Case> cases{
        {"plain.png", {76, 76}, {76, 76}}, {"huge.png", {4096, 4096}, {76, 76}}, {"tall.png", {100, 400}, {19, 76}}};
    JsonBox::Array apps;
    for (const Case& c : cases) {
        servePicture(c.icon, c.sent, {250, 190, 40, 255});
        apps.push_back(Object{{"id", c.icon},
                              {"title", c.icon},
                              {"description", c.icon},
                              {"icon", c.icon},
                              {"link", "https://example.com/"},
                              {"reward", 10}});
    }
    server().setContent(JsonBox::Value(Object{{"apps", apps}}).toString());
    openHub();
    openList();
    screenshot("more-apps-icons-of-every-size");
    std::vector<const engine::Sprite*> icons;
    for (const engine::Sprite* sprite : screen::all<engine::Sprite>()) {
        // A served icon is told from the panel's other sprites by its texture, which has no name.
        // The checks below pair icons with cases by index, so they need this order to be that of
        // the rows.
        if (sprite->texture() && sprite->texture()->name().empty() &&
            sprite->parent() == screen::sprite("moreapps_back.png")) {
            icons.push_back(sprite);
        }
    }
    ASSERT_THAT(icons, SizeIs(cases.size()));
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const engine::Image& kept = icons[row]->texture()->image();
        EXPECT_EQ(kept.width, cases[row].kept.width) << cases[row].icon;
        EXPECT_EQ(kept.height, cases[row].kept.height) << cases[row].icon;
        // The 76 kept pixels are drawn 38 high, two to a unit, whatever size was sent.
        EXPECT_NEAR(screen::boundsOf(*icons[row]).height, 38, 0.01) << cases[row].icon;
    }
}

TEST_F(MoreAppsList, ShowsEachRewardAsTheServerWritesIt) {
    openHub();
    answerWith("getcpilist", R"({"state": "ok", "list": [{"reward": "250"}, {"reward": "-5"}, {}]})");
    openList();
    // The plus sign goes before the text as it came, so "-5" reads "+-5" and a missing reward
    // leaves the sign alone.
    EXPECT_THAT(screen::textsIn("moreapps.fnt"), ElementsAre("+250", "+-5", "+"));
}

TEST_F(MoreAppsList, FallsBackToTheStoresOwnPageWhenThereIsNothingToShow) {
    openHub();
    std::size_t fallBacks = 0;
    // An empty list, a list of the wrong type and an error state. Neither the number 1 as reward
    // nor a true one beside the error brings up the claim picture.
    for (const char* answer : {R"({"state": "ok", "list": []})", R"({"state": "ok", "list": "a", "reward": 1})",
                               R"({"state": "error", "list": [{}], "reward": true})"}) {
        answerWith("getcpilist", answer);
        openList();
        screenshot("more-apps-empty");
        // The log of Java calls grows over the whole test, so the three answers must bring it to
        // 1, 2 and 3 in turn.
        EXPECT_THAT(java().calls("showMoreApps"), SizeIs(++fallBacks));
        EXPECT_FALSE(screen::shows(kRow) || screen::shows(kClaim));
        open("main_exit.png");
    }

    answerWith("getcpilist", R"({"state": "ok", "list": [], "reward": true})");
    openList();
    EXPECT_TRUE(screen::shows(kClaim));
    // A reward to claim is enough to keep the panel open without rows, so no fourth fallback is
    // logged.
    EXPECT_THAT(java().calls("showMoreApps"), SizeIs(fallBacks));
}

TEST_F(MoreAppsList, SurvivesFailuresAndOddAnswers) {
    openHub();
    answerWith("getcpilist",
               R"({"state": "ok", "reward": true, "list": [{"title": 1, "reward": 2}, 3, [], null, {}]})");
    openList();
    EXPECT_THAT(screen::sprites(kRow), SizeIs(4));

    server().setDown(true);
    tapRow(0);
    dismiss(english("netfail"));
    tapPicture(kClaim);
    dismiss(english("netfail"));
    EXPECT_THAT(java().calls("otherApp"), IsEmpty());
    expectGold(1000);

    server().setDown(false);
    // The readable amounts add up to more than an int can hold. The sum is held at INT_MAX, and so
    // is the gold, although 1000 was there before.
    answerWith("getrequests", R"({"state": "ok", "list": [{"userdata": {"reward": "99999999999"}}, 7,
        {"userdata": {"reward": "2000000000"}}, {"userdata": {"reward": "-5"}}, {"userdata": {"reward": "gold"}}]})");
    tapPicture(kClaim);
    dismiss("get 2147483647 golds.");
    expectGold(INT_MAX);
}
