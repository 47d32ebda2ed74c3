/*
 * Drives the hub by taps and checks which panel stands in its place and which pictures stand
 * beside it. The expected arrangements map picture names to rounded centres, and besidePanel
 * builds the same kind of map from the screen, so one comparison finds a picture that is absent,
 * misplaced or left over from another arrangement. Tests usually open the hub, tap, let the slides
 * run out with settle and then look; those about touches in mid-slide wait a shorter, exact time
 * instead.
 */
#include <cstdlib>

#include "events/records/PlayRecords.h"
#include "game/hub/HubTest.h"
#include "results/friends/FacebookRank.h"
#include "results/gameover/GameOver.h"
#include "results/promotion/MoreApps.h"
#include "results/rankings/CountryRank.h"
#include "results/shops/GoldShop.h"
#include "results/shops/HeartShop.h"
#include "results/shops/RubyShop.h"
#include "services/facebook/FBConnector.h"
#include "shell/hub/GameSelect.h"
#include "shell/items/EventShops.h"
#include "shell/options/Option.h"

using namespace engine;
using namespace testing;

namespace {

using Arrangement = std::map<std::string, Vec2>;

// main_start.png has the same place here and in kSelection, so the other pictures have to tell the
// two apart.
const Arrangement kMainMenu{{"main_start.png", {378, 46}},
                            {"main_moreapps.png", {330, 107}},
                            {"main_option.png", {428, 107}},
                            {"main_title.png", {379, 186}}};
const Arrangement kSelection{
    {"main_start.png", {378, 46}}, {"gameover_home.png", {378, 112}}, {"start_medal.png", {378, 213}}};
const Arrangement kAfterRound{
    {"gameover_newgame.png", {378, 32}}, {"gameover_home.png", {378, 88}}, {"gameover_scoreback.png", {379, 194}}};

class HubPanels : public HubTest {
protected:
    // Whatever can be seen of all that ever stands beside the panel.
    static Arrangement besidePanel() {
        Arrangement seen;
        // A picture that belongs to two arrangements is looked up twice and writes the same entry
        // again, which changes nothing.
        for (const Arrangement& arrangement : {kMainMenu, kSelection, kAfterRound}) {
            for (const auto& [picture, place] : arrangement) {
                if (const Sprite* sprite = screen::sprite(picture)) {
                    const Vec2 centre = screen::centreOf(*sprite);
                    // Rounding lets the maps be compared exactly: a centre at 377.6 counts as 378.
                    seen[picture] = {std::round(centre.x), std::round(centre.y)};
                }
            }
        }
        return seen;
    }

    // Accepts either ranking, because showRank picks between them by chance.
    static bool showsRanking() { return isInView<CountryRank>() || isInView<FacebookRank>(); }
};

TEST_F(HubPanels, GoToTheSelectionAndHomeAgainAsOftenAsThePlayerLikes) {
    openHub();
    // The second trip starts from whatever the first left behind, so a button or panel that did
    // not return shows up here.
    for (int trip = 0; trip < 2; ++trip) {
        EXPECT_EQ(besidePanel(), kMainMenu);
        tapAndSettle("main_start.png");
        EXPECT_TRUE(isInView<GameSelect>());
        EXPECT_EQ(besidePanel(), kSelection);
        tapAndSettle("gameover_home.png");
        EXPECT_TRUE(showsRanking());
        EXPECT_FALSE(screen::shows("gameselect_back.png"));
    }
    // Back at home the selection is still in the scene, though out of view, and the second trip
    // has not added another.
    EXPECT_THAT(screen::all<GameSelect>(), SizeIs(1));
}

TEST_F(HubPanels, TakeNoTouchesWhileAPanelLeaves) {
    openHub();
    tapPicture("main_option.png");
    // Shorter than the 0.75 s of settle, so the tap on the ruby plus falls into the slide and must
    // be swallowed.
    wait(0.4F);
    tap(kRubyPlus);
    settle();
    EXPECT_TRUE(isInView<Option>());
    EXPECT_FALSE(isBlocked());
}

TEST_F(HubPanels, TakeAClickWithinOneFrameAsSoonAsThePanelHasLeft) {
    openHub();
    const Vec2 start = screen::centreOf(*screen::sprite("main_start.png"));
    const auto click = [&] {
        press(start);
        lift(start);
    };
    click();
    wait(0.55F);
    click();
    // In view means at the exact place, so the selection has to have arrived 0.55 s after the
    // first click.
    EXPECT_TRUE(isInView<GameSelect>());
    wait(0.1F);
    click();
    EXPECT_FALSE(isInView<GameSelect>());
    settle();
    EXPECT_TRUE(screen::shows("itemshop_back.png"));
}

TEST_F(HubPanels, KeepAnUnsteadyPressOnTheEdgeOfAButtonThatShrinks) {
    openHub();
    const Rect start = screen::boundsOf(*screen::sprite("main_start.png"));
    // One point inside the left edge: within the button at full size, but outside it once it is
    // drawn smaller.
    const Vec2 edge{start.x + 1, start.y + start.height / 2};
    press(edge);
    wait(0.2F);
    moveTo(edge + Vec2{0, 1});
    lift(edge + Vec2{0, 1});
    settle();
    EXPECT_TRUE(isInView<GameSelect>());
}

TEST_F(HubPanels, OpenEachCurrencyShopFromTheHeaderAndIgnoreASecondPress) {
    openHub();
    const auto opens = [this](Vec2 plus, bool (*isOpen)()) {
        tap(plus);
        settle();
        // Five frames are enough for a slide to begin but not to end, so a shop opened a second
        // time would be off its place or block touches.
        tap(plus);
        step(5);
        return isOpen() && !isBlocked();
    };
    EXPECT_TRUE(opens(kRubyPlus, isInView<RubyShop>));
    EXPECT_TRUE(opens(kGoldPlus, isInView<GoldShop>));
    EXPECT_TRUE(opens(kHeartPlus, isInView<HeartShop>));
}

TEST_F(HubPanels, BuildMoreAppsAnewEachTime) {
    openHub();
    tapAndSettle("main_moreapps.png");
    // The reference keeps the first panel alive after the hub drops it, so that its parent can
    // still be asked for.
    const engine::Ref<Node> first = hub().currentPanel();
    tapAndSettle("main_option.png");
    tapAndSettle("main_moreapps.png");
    EXPECT_TRUE(isInView<MoreApps>());
    EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(HubPanels, StayOnTheOptionsWhileTheNameIsInvalid) {
    openHub();
    tapAndSettle("main_option.png");
    tapText(kPlayerName);
    type("TooLong");
    // The name is not corrected between the turns, so each button has to raise the alert anew and
    // leave panel and buttons where they are.
    for (const Vec2 button : {Vec2{378, 46}, Vec2{330, 107}, kGoldPlus}) {
        tap(button);
        settle();
        EXPECT_THAT(screen::sprites("alert.png"), SizeIs(1));
        tapText("ok");
        EXPECT_TRUE(isInView<Option>());
        EXPECT_EQ(besidePanel(), kMainMenu);
    }
}

TEST_F(HubPanels, LeadFromAResultThroughTheItemShopBackToTheMainMenu) {
    openHub();
    returnFrom(gamecode::kBasketball);
    awaitGameOver();
    settle();
    EXPECT_EQ(besidePanel(), kAfterRound);
    screenshot("results-after-event");

    tapAndSettle("gameover_newgame.png");
    EXPECT_TRUE(isInView<BasketShop>());
    // The item shop replaces the result, but the buttons beside it stay those of the result.
    EXPECT_EQ(besidePanel(), kAfterRound);
    tapAndSettle("gameover_home.png");
    EXPECT_EQ(besidePanel(), kMainMenu);
    tapAndSettle("main_start.png");
    EXPECT_EQ(besidePanel(), kSelection);
}

TEST_F(HubPanels, StrandNothingWhenThePlayerCutsTheEntryShort) {
    launchAsKnownPlayer();
    ASSERT_TRUE(runUntil([] { return hub().loadDone(); }));
    const Node* ranking = hub().currentPanel();
    wait(0.3F);
    tap({378, 1});
    settle();
    EXPECT_EQ(besidePanel(), kSelection);
    // The place is 387 points above kPanelPlace and so beyond the top of the screen; a ranking
    // stopped in mid-slide would have another height.
    EXPECT_EQ(ranking->position(), (Vec2{143, 531}));
}

TEST_F(HubPanels, AwardTheExperienceEvenIfTheResultIsSentAwayAtOnce) {
    openHub();
    acplay->score = 100000;
    returnFrom(gamecode::kArchery);
    ASSERT_TRUE(runUntil([] { return hub().loadDone(); }));
    wait(0.4F);
    // The same x as kRubyPlus but 11 points higher, tapped before the entry has had settle's time
    // to finish.
    tap({71, 314});
    settle();
    EXPECT_TRUE(isInView<RubyShop>());
    EXPECT_FALSE(screen::shows("gameover_back.png"));
    EXPECT_GT(storedInt(savekey::kExp), 0);
}

TEST_F(HubPanels, KeepAPanelInViewThatIsAskedForAgain) {
    openHub();
    for (int time = 0; time < 2; ++time) {
        hub().showCountryRank();
        settle();
        EXPECT_TRUE(isInView<CountryRank>());
    }
}

TEST_F(HubPanels, OfferFriendsOneTimeInFiveAndAlwaysToThoseWhoHaveLoggedIn) {
    openHub();
    const auto friendsIn200 = [] {
        // Both counts start from the same seed, so the results repeat from run to run.
        srand48(1);
        int times = 0;
        for (int draw = 0; draw < 200; ++draw) {
            hub().showRank();
            // Asks only for the kind of panel, since no time passes here in which one could
            // arrive.
            times += dynamic_cast<FacebookRank*>(hub().currentPanel()) ? 1 : 0;
        }
        return times;
    };
    // One in five of 200 draws is 40.
    EXPECT_NEAR(friendsIn200(), 40, 9);
    FBConnector::get()->setUser("me");
    EXPECT_EQ(friendsIn200(), 200);
}

}  // namespace
