/*
 * Checks what the start of a round costs and at which moment it is paid. The tests save a balance
 * of gold and hearts, open the hub, press start and compare what is stored afterwards; holding or
 * failing the server's answers lets them look between the request and the charge. Nothing may be
 * taken before the server has agreed to "startscores", and nothing at all after a refusal. The
 * parameterised suite at the end runs the same check of the tutorial's counter for four events.
 */
#include "events/records/PlayRecords.h"
#include "game/hub/HubTest.h"
#include "results/shops/HeartShop.h"
#include "services/net/Workers.h"
#include "shell/hub/Tutorial.h"
#include "shell/items/EventShops.h"
#include "support/SaveWrites.h"

using namespace engine;
using namespace testing;

namespace {

// A balance of exactly this much has to end at 0, and one gold less has to be refused.
constexpr int kExpItemPrice = 400;

class Starting : public HubTest {
protected:
    // The balance has to be saved before openHub, so that the hub comes up with it.
    void openShop(int gold, int hearts) {
        saveData->setKeyValue(savekey::kGold, gold);
        saveData->setKeyValue(savekey::kHearts, hearts);
        openHub();
        chooseGame(gamecode::kArchery);
    }

    // Up to the frame in which the answer has come.
    void pressStart() {
        tapPicture("main_start.png");
        step();
    }

    // Ends by closing the alert, so that a test can press start again straight away.
    void expectRefusal(const std::string& text) {
        EXPECT_TRUE(screen::reads(text));
        EXPECT_FALSE(screen::shows("loading.png"));
        settle();
        EXPECT_FALSE(isBlocked());
        tapText("OK");
    }
};

TEST_F(Starting, ChargesGoldAndAHeartOnceTheServerAgreesAndThenShowsTheTutorial) {
    server().setClockAhead(5000);
    openShop(kExpItemPrice, 5);
    tapPicture("item_exp1.png");
    server().setHolding(true);
    pressStart();
    // The first press is still waiting for its answer; this one must not send a second request,
    // which the count of "startscores" checks below.
    pressStart();
    EXPECT_TRUE(isAt("loading.png", {240, 160}));
    EXPECT_EQ(storedInt(savekey::kGold), kExpItemPrice);
    screenshot("items-start-waiting");

    server().setHolding(false);
    // Long enough for the answer to be handled and short enough to catch the bursting heart still
    // on screen.
    step(8);
    EXPECT_FALSE(screen::shows("loading.png"));
    EXPECT_TRUE(screen::shows("heartpang.png"));
    EXPECT_EQ(heartsShown(), 4);
    EXPECT_EQ(screen::textsIn("main1.fnt").back(), "0");
    screenshot("items-start-charged");
    pressStart();
    settle();

    EXPECT_THAT(server().received("startscores"), SizeIs(1));
    EXPECT_THAT(server().logged("useitem"), ElementsAre("exp/"));
    EXPECT_EQ(storedInt(savekey::kGold), 0);
    EXPECT_EQ(storedInt(savekey::kHearts), 4);
    // The heart's time is taken from the server's clock, which runs 5000 s ahead of the device's,
    // with 3 s allowed for the time that passes.
    EXPECT_NEAR(storedInt(savekey::kHeartBaseTime), clock().wallSeconds() + 5000, 3);
    EXPECT_TRUE(playInfo->uses(item::kExp));
    EXPECT_TRUE(screen::shows("tutorial_archery.png"));
}

// Killed between two writes, the game would start again with the gold spent and the heart still there.
TEST_F(Starting, TakesTheGoldAndTheHeartInOneWrite) {
    openShop(kExpItemPrice, 5);
    tapPicture("item_exp1.png");
    server().setHolding(true);
    pressStart();
    // Made only after the press, so that writes from before the answer are not counted.
    SaveWrites writes(writableFolder());
    server().setHolding(false);
    // Stops in the first frame without gold; a heart taken in a later step would still be there
    // when it is checked.
    ASSERT_TRUE(runUntil([] { return NSDefault::getGold() == 0; }));
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(storedInt(savekey::kGold), 0);
    EXPECT_EQ(storedInt(savekey::kHearts), 4);
}

TEST_F(Starting, UsesASpareHeartWithoutABurstOrATimer) {
    openShop(0, 7);
    pressStart();
    step(3);
    EXPECT_EQ(audio().timesPlayed("useheart.mp3"), 1);
    // Six hearts are left, but the header shows no more than five.
    EXPECT_EQ(heartsShown(), 5);
    EXPECT_EQ(storedInt(savekey::kHearts), 6);
    // No base time is set here, unlike in the first test, where the hearts went from 5 to 4.
    EXPECT_EQ(storedInt(savekey::kHeartBaseTime), -1);
    EXPECT_THAT(server().logged("useitem"), IsEmpty());
}

TEST_F(Starting, NeedsNoHeartDuringTheFreePlay) {
    saveData->setKeyValue(savekey::kFreeToday, 1);
    // The free play needs its time as well as its flag, and the clock's start makes it count as
    // today's.
    saveData->setKeyValue(savekey::kFreeTodayTime, static_cast<int>(ManualClock::kStart));
    openShop(0, 0);
    pressStart();
    settle();
    EXPECT_NE(screen::find<Tutorial>(), nullptr);
    EXPECT_EQ(storedInt(savekey::kHearts), 0);
    EXPECT_EQ(audio().timesPlayed("useheart.mp3"), 0);
}

TEST_F(Starting, AsksNothingOfTheServerWithoutTheGoldOrAHeart) {
    openShop(kExpItemPrice - 1, 1);
    tapPicture("item_exp1.png");
    pressStart();
    expectRefusal(english("require_coin"));

    // The gold is still at 399, but now it is the missing heart that is named, and the heart shop
    // opens.
    saveData->setKeyValue(savekey::kHearts, 0);
    pressStart();
    expectRefusal(english("require_heart"));
    EXPECT_TRUE(isInView<HeartShop>());
    EXPECT_THAT(server().received("startscores"), IsEmpty());
}

TEST_F(Starting, ChargesNothingWhenItIsRefusedOrCannotAsk) {
    openShop(1000, 5);
    tapPicture("item_exp1.png");
    server().fail("startscores");
    pressStart();
    screenshot("items-start-refused");
    expectRefusal(message::kCouldNotStart);

    // With the workers stopped the request cannot even be sent, and the player must be told the
    // same as after a refusal.
    workers::stop();
    pressStart();
    expectRefusal(message::kCouldNotStart);
    EXPECT_TRUE(isInView<ArcheryShop>());
    EXPECT_EQ(storedInt(savekey::kGold), 1000);
    EXPECT_EQ(storedInt(savekey::kHearts), 5);
}

TEST_F(Starting, StartsATournamentForExactlyItsPriceWithNoHeartItemOrTutorial) {
    saveData->setKeyValue(savekey::kGold, 1999);
    saveData->setKeyValue(savekey::kHearts, 0);
    playInfo->usedItems[item::kShield] = true;
    trplay->total = 500;
    trplay->eventScores = {{gamecode::kClay, 4200}};
    openHub();
    // Choosing the tournament already tries to start it, so the refusal comes without a press on
    // start.
    chooseGame(gamecode::kTournament);
    expectRefusal(english("require_coin"));

    // One gold more than before, which makes the price exactly 2000.
    saveData->setKeyValue(savekey::kGold, 2000);
    server().fail("startscores");
    pressStart();
    expectRefusal(message::kCouldNotStart);
    EXPECT_THAT(trplay->eventScores, ElementsAre(Pair(gamecode::kClay, 4200))) << "the next event's report names them";

    server().mend("startscores");
    pressStart();
    settle();
    EXPECT_EQ(playInfo->header, nullptr);
    EXPECT_EQ(screen::find<Tutorial>(), nullptr);
    EXPECT_EQ(storedInt(savekey::kGold), 0);
    EXPECT_EQ(storedInt(savekey::kHearts), 0);
    EXPECT_THAT(server().logged("startchallenge"), SizeIs(1));
    EXPECT_TRUE(playInfo->isTournament());
    EXPECT_THAT(playInfo->tornavelOrder, SizeIs(3));
    EXPECT_THAT(playInfo->usedItems, IsEmpty());
    EXPECT_EQ(trplay->total, 0);
    // Half of the 60 that a single event gets in the suite below.
    EXPECT_EQ(BASETIME, 30);
}

TEST_F(Starting, RestartsATournamentFromItsResultAtOnce) {
    saveData->setKeyValue(savekey::kGold, 2500);
    openHub();
    returnFrom(gamecode::kTournament);
    settle();
    tapAndSettle("tornavel_gameover_restart.png");
    EXPECT_EQ(playInfo->header, nullptr);
    // 2500 less the price of 2000, charged once.
    EXPECT_EQ(storedInt(savekey::kGold), 500);
}

TEST_F(Starting, ChargesTheSalePriceForTheSameItemsAgain) {
    // 70 percent of kExpItemPrice, 400 * 0.7, so the full price would be refused.
    saveData->setKeyValue(savekey::kGold, 280);
    openHub();
    playInfo->usedItems[item::kExp] = true;
    returnFrom(gamecode::kHurdles);
    settle();
    // The same picture serves twice: the first tap leads from the result to the item shop, the
    // second starts the round.
    tapAndSettle("gameover_newgame.png");
    tapAndSettle("gameover_newgame.png");
    EXPECT_EQ(storedInt(savekey::kGold), 0);
    EXPECT_TRUE(screen::shows("tutorial_hurdle.png"));
}

struct TutorialCase {
    const char* gameCode;
    const char* counter;
    const char* picture;

    // PrintToStringParamName makes the test's name from this text, so it has to consist of
    // letters, digits or underscores.
    friend void PrintTo(const TutorialCase& each, std::ostream* stream) { *stream << each.gameCode; }
};

class Tutorials : public HubTest, public WithParamInterface<TutorialCase> {
protected:
    void start() {
        chooseGame(GetParam().gameCode);
        tapAndSettle("main_start.png");
    }
};

TEST_P(Tutorials, ComeBeforeTheSixthStartButNotTheSeventh) {
    const auto [gameCode, counter, picture] = GetParam();
    // Five starts are behind the player, so the sixth shows the tutorial and raises the counter to
    // 6.
    saveData->setKeyValue(counter, 5);
    openHub();
    start();
    screenshot(std::string("tutorial-") + gameCode);
    tapAndSettle(picture);
    // The dynamic type of the scene's first child tells which event is running. A type_info lives
    // as long as the program, so it can still be compared when this scene is gone.
    const std::type_info& event = typeid(*Director::get().runningScene()->children().front());
    EXPECT_NE(event, typeid(Tutorial));

    enterHub(INIT_MODE::StartUp);
    settle();
    start();
    EXPECT_EQ(typeid(*Director::get().runningScene()->children().front()), event);
    // The seventh start shows no tutorial and leaves the counter alone.
    EXPECT_EQ(storedInt(counter), 6);
    EXPECT_EQ(BASETIME, 60);
}

INSTANTIATE_TEST_SUITE_P(Each, Tutorials,
                         Values(TutorialCase{"AC", "AC_COUNT", "tutorial_archery.png"},
                                TutorialCase{"AK", "AK_COUNT", "tutorial_clay.png"},
                                TutorialCase{"BS", "BS_COUNT", "tutorial_basketball.png"},
                                TutorialCase{"HW", "HW_COUNT", "tutorial_hurdle.png"}),
                         PrintToStringParamName());

}  // namespace
