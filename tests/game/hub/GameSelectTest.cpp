/*
 * Exercises the column of pages on which the player picks an event or the tournament. Taps on the
 * lower or upper edge and vertical drags turn the pages, and both helpers wait a quarter of a
 * second before the test reads the page again. selected() asks the GameSelect in the scene for its
 * current code, while the shuffle test reads the page pictures themselves. The order of the events
 * is random and drawn from the lrand48 sequence, so tests that depend on it set the seed first.
 */
#include <cstdlib>
#include <set>

#include "events/records/RecordStore.h"
#include "fixture/GameDraws.h"
#include "game/hub/HubTest.h"
#include "results/rankings/Legendary.h"
#include "shell/hub/GameSelect.h"
#include "shell/items/EventShops.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Vec2 kLowerEdge{100, 20};
constexpr Vec2 kUpperEdge{100, 250};

class Selection : public HubTest {
protected:
    void openSelection() {
        openHub();
        tapAndSettle("main_start.png");
    }

    // Looks the node up on each call, so a GameSelect has to be in the scene.
    static std::string selected() { return screen::find<GameSelect>()->selectedGame(); }

    void turn(Vec2 edge) {
        tap(edge);
        wait(0.25F);
    }

    // The four events come before the tournament, so four turns reach it, provided that the first
    // page is showing.
    void turnToTournament() {
        for (int page = 0; page < 4; ++page) {
            turn(kLowerEdge);
        }
    }

    void swipe(Vec2 from, float rise, int frames = 10) {
        drag(from, from + Vec2{0, rise}, frames);
        wait(0.25F);
    }
};

TEST_F(Selection, HasEachEventOnceAndTheTournamentLastWithItsPrice) {
    openSelection();
    std::set<std::string> events;
    for (int page = 0; page < 4; ++page) {
        EXPECT_FALSE(screen::shows("tornavel_startgold.png"));
        events.insert(selected());
        screenshot("select-page-" + std::to_string(page));
        turn(kLowerEdge);
    }
    EXPECT_THAT(events, ElementsAre("AC", "AK", "BS", "HW"));
    // The loop's fourth turn has already reached the tournament. One more must stay there and not
    // wrap round to an event.
    turn(kLowerEdge);
    EXPECT_TRUE(isAt("start_comingsoon.png", {144, 144}));
    EXPECT_TRUE(screen::shows("tornavel_startgold.png"));
    screenshot("select-tournament");

    turn(kUpperEdge);
    EXPECT_FALSE(screen::shows("tornavel_startgold.png"));
}

TEST_F(Selection, StartsOnAnotherEventFromOneHubToTheNext) {
    openHub();
    // Seeded once, before the loop, so that the 40 builds go on along one sequence. Seeding inside
    // the loop would give each build the same first page.
    srand48(1);
    std::set<std::string> firstPages;
    for (int build = 0; build < 40; ++build) {
        firstPages.insert(GameSelect::node(&hub())->selectedGame());
    }
    EXPECT_THAT(firstPages, ElementsAre("AC", "AK", "BS", "HW"));
}

TEST_F(Selection, ShufflesTheEventsWithTheDrawsThatFollowTheSeed) {
    const std::map<std::string, std::string> codes{{"start_hurdle.png", "HW"},
                                                   {"start_archery.png", "AC"},
                                                   {"start_clay.png", "AK"},
                                                   {"start_basketball.png", "BS"},
                                                   {"start_comingsoon.png", "TORNAVEL"}};
    struct Case {
        long seed;
        const char* pages;
        int draws;
    };
    openHub();
    // A draw lets each pass happen and three more make its swaps; a last one says no more.
    for (const Case& c :
         {Case{6, "HW AC AK BS TORNAVEL", 1}, Case{3, "AC AK BS HW TORNAVEL", 5}, Case{1, "HW BS AK AC TORNAVEL", 9},
          Case{8, "AK BS HW AC TORNAVEL", 13}, Case{19, "HW AK BS AC TORNAVEL", 17}}) {
        srand48(c.seed);
        const GameSelect* select = GameSelect::node(&hub());
        // Taken straight after the build, since any other draw in between would shift the
        // sequence. It must equal the draw that follows c.draws skipped ones, which shows how many
        // the shuffle used.
        const long next = lrand48();
        // From the top page down.
        std::map<float, std::string, std::greater<>> column;
        for (const engine::Ref<Node>& page : select->children().at(0)->children()) {
            column.emplace(page->position().y, codes.at(dynamic_cast<const Sprite&>(*page).picture()));
        }
        std::string pages;
        for (const auto& [y, code] : column) {
            pages += (pages.empty() ? "" : " ") + code;
        }
        EXPECT_EQ(pages, c.pages) << c.seed;
        GameDraws after(c.seed);
        after.skip(c.draws);
        EXPECT_EQ(next, after.draw()) << c.seed;
    }
}

TEST_F(Selection, TurnsOnePagePer70PointsOfADragThatStartsOnIt) {
    struct Case {
        const char* what;
        Vec2 from;
        float rise;
        int frames, turns;
    };
    openSelection();
    // A drag of 69 points turns nothing, 71 turns one page and 160 turns two, as 140 are used up.
    // The cases build on each other: the three that turn go 1 forward, 2 forward and 1 back, which
    // ends on the third page.
    for (const Case& c : {Case{"back from the first", {100, 200}, -100, 10, 0}, Case{"short", {100, 100}, 69, 10, 0},
                          Case{"from outside", {380, 150}, 100, 10, 0}, Case{"enough", {100, 100}, 71, 10, 1},
                          Case{"long, from the edge", kLowerEdge, 160, 40, 2}, Case{"back", {100, 200}, -71, 10, 1}}) {
        // The sound has played in earlier cases too, so the difference counts the turns of this
        // one.
        const int before = audio().timesPlayed("gameselect.mp3");
        swipe(c.from, c.rise, c.frames);
        EXPECT_EQ(audio().timesPlayed("gameselect.mp3") - before, c.turns) << c.what;
    }
    // From the third page one turn reaches the last event and the next one the tournament.
    turn(kLowerEdge);
    EXPECT_NE(selected(), gamecode::kTournament);
    turn(kLowerEdge);
    EXPECT_EQ(selected(), gamecode::kTournament);
}

TEST_F(Selection, ShowsEachGamesBestsAndLeadsToItsWorldRecords) {
    // The hub opens first because the weekly best is stored under playInfo->week, which the
    // server's answer sets.
    openHub();
    TRSaveData.setMaxScore(876500);
    TRSaveData.setWeeklyMaxScore(playInfo->week, 43200);
    tapAndSettle("main_start.png");
    turnToTournament();
    EXPECT_EQ(screen::centreOf(*screen::label("876500")), (Vec2{88, 94}));
    EXPECT_EQ(screen::centreOf(*screen::label("43200")), (Vec2{208, 94}));

    tap({238, 199});
    settle();
    EXPECT_TRUE(isInView<Legendary>());
    EXPECT_EQ(server().received("getmaxscores").back()["type"].getString(), gamecode::kTournament);
    tapAndSettle("main_exit.png");
    EXPECT_TRUE(isInView<GameSelect>());
    EXPECT_TRUE(screen::reads("876500"));
}

TEST_F(Selection, NeitherShowsNorListensOnceItHasLeft) {
    openSelection();
    const std::string chosen = selected();
    tapAndSettle("main_start.png");
    const auto* shop = dynamic_cast<GameShop*>(hub().currentPanel());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->gameCode(), chosen);
    EXPECT_FALSE(screen::shows("record.png"));

    // A rise of 100 would turn a page if the selection still listened. It is still in the scene
    // behind the shop, so selected() can show that nothing moved.
    swipe(kLowerEdge, 100);
    turn(kLowerEdge);
    EXPECT_EQ(selected(), chosen);
}

TEST_F(Selection, KeepsItsPagesInsideItsFrameWhileItSlidesIn) {
    openSelection();
    turnToTournament();
    tapAndSettle("gameover_home.png");
    tapPicture("main_start.png");
    wait(0.25F);
    const Rect frame = screen::boundsOf(*screen::sprite("gameselect_back.png"));
    const Vec2 aboveFrame{100, frame.y + frame.height + 30};
    const Color withPages = pixelAt(aboveFrame);

    // With the director paused the slide stands still between the two readings, so hiding the
    // pages is the one change. If they reached above the frame, the pixel there would differ.
    Director::get().pause();
    screen::find<GameSelect>()->setVisible(false);
    step();
    EXPECT_EQ(pixelAt(aboveFrame), withPages);
}

TEST_F(Selection, TakesTheTournamentsPriceAlongWhenAShopLeadsHome) {
    openSelection();
    turnToTournament();
    tap(kRubyPlus);
    settle();
    hub().showRankWithMenu();
    settle();
    EXPECT_FALSE(screen::shows("tornavel_startgold.png"));
}

}  // namespace
