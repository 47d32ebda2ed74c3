/*
 * Follows the hub from launch or from the end of a round until its load steps are done and it
 * shows the menu or the results. Each server or Facebook answer that it waits for counts as a
 * step, and hub().loadDone() tells whether all have come. The tests hold answers back, make them
 * fail or script them, then look at the panel, the stored bests and the bodies the server
 * received. playInfo, the save data and the play records are globals, so a test sets them before
 * the entry that is to read them.
 */
#include <cstdlib>

#include "events/records/PlayRecords.h"
#include "events/records/RecordStore.h"
#include "game/hub/HubTest.h"
#include "results/gameover/GameOver.h"
#include "services/facebook/FBConnector.h"
#include "services/net/Workers.h"
#include "services/server/Kestrand.h"
#include "shell/navigation/HubEntry.h"
#include "shell/navigation/WeekRequest.h"

using namespace engine;
using namespace testing;

namespace {

class HubEntry : public HubTest {
protected:
    // Sets the user directly, with no login call to Java. From then on an entry also waits for
    // Facebook, so the order of this and openHub() matters.
    static void logInToFacebook() {
        FBConnector::get()->setUser("me");
        FBConnector::get()->setUserName("Me");
    }

    // Needs at least one getscores request to have arrived, as back() has no meaning on an empty
    // list.
    JsonBox::Value lastReport() { return server().received("getscores").back(); }
};

TEST_F(HubEntry, ShowsOnlyTheTitleUntilTheServerHasAnswered) {
    server().setHolding(true);
    launchAsKnownPlayer();
    wait(1);
    EXPECT_TRUE(isAt("main_title.png", {240, 160}));
    EXPECT_FALSE(screen::shows("main_start.png"));
    EXPECT_FALSE(screen::shows("main_head.png"));
    EXPECT_EQ(audio().music, "RetroSpace.mp3");
    screenshot("hub-loading");

    server().setHolding(false);
    settle();
    EXPECT_TRUE(isAt("main_start.png", {378, 46}));
    EXPECT_TRUE(isAt("main_head.png", {240, 304}));
    EXPECT_EQ(hub().currentPanel()->position(), kPanelPlace);
}

TEST_F(HubEntry, OffersToRetryWhileTheServerIsDownAndOpensOnceItIsBack) {
    server().setDown(true);
    launchAsKnownPlayer();
    settle();
    ASSERT_TRUE(screen::reads(message::kBadNetwork));
    screenshot("hub-server-down");
    // The server is still down, so this retry has to fail and bring the same alert back, not leave
    // the player without a button.
    tapText(message::kTryAgain);
    step(2);
    ASSERT_TRUE(screen::reads(message::kBadNetwork));
    EXPECT_FALSE(hub().loadDone());

    server().setDown(false);
    tapText(message::kTryAgain);
    settle();
    EXPECT_FALSE(screen::shows("alert.png"));
    EXPECT_TRUE(screen::shows("main_start.png"));
}

TEST_F(HubEntry, ShowsItsAlertEvenWhenRequestsFailOnTheSpot) {
    workers::stop();
    launchAsKnownPlayer();
    settle();
    EXPECT_TRUE(screen::reads(message::kBadNetwork));
}

TEST_F(HubEntry, CountsTheClockOnceWhenThePlayerTurnsAwayBeforeItsAnswer) {
    // The friends never answer, so a step that is counted twice would open the hub.
    logInToFacebook();
    server().setHolding(true);
    launchAsKnownPlayer();
    for (int absence = 0; absence < 2; ++absence) {
        goToBackground();
        comeToForeground();
    }
    server().setHolding(false);
    settle();
    // The entry and the two returns each ask for the time, but together they may complete one
    // step.
    EXPECT_THAT(server().received("timestamp"), SizeIs(3));
    EXPECT_FALSE(isBlocked());
    EXPECT_FALSE(hub().loadDone());

    // Stands in for the friends' missing answer. That this one count finishes the loading shows
    // that the clock was counted once.
    hub().incLoadCount();
    EXPECT_TRUE(hub().loadDone());
}

TEST_F(HubEntry, ClearsTheWeeklyBestsOfAnotherWeek) {
    answerWith("getweek", R"({"state": "ok", "week": 8, "lefttime": 100})");
    // Weeks 7 and 9 lie on either side of the server's 8, and both bests are cleared and moved to
    // week 8. The one already stored for 8 keeps its 700.
    ACSaveData.setWeeklyMaxScore(7, 500);
    TRSaveData.setWeeklyMaxScore(9, 600);
    HWSaveData.setWeeklyMaxScore(8, 700);
    openHub();

    EXPECT_EQ(playInfo->week, 8);
    EXPECT_THAT(ACSaveData.getWeeklyMaxScore(), FieldsAre(8, 0));
    EXPECT_THAT(TRSaveData.getWeeklyMaxScore(), FieldsAre(8, 0));
    EXPECT_THAT(HWSaveData.getWeeklyMaxScore(), FieldsAre(8, 700));
}

// A week that is no positive whole number would read as week 0, and pass for a new week.
TEST_F(HubEntry, KeepsTheWeekAndItsBestsWhenAnAnswerGivesNoProperWeek) {
    answerWith("getweek", R"({"state": "ok", "week": 7, "lefttime": 100})");
    ACSaveData.setWeeklyMaxScore(7, 1234);
    openHub();
    // Counts the requests so far, waits for one more to arrive and gives the hub a step to handle
    // the answer. It must be called right after whatever triggers the request, since one that has
    // already arrived would not be noticed. A failed ASSERT here leaves the lambda, not the test.
    const auto awaitWeekAnswer = [this] {
        const std::size_t asked = server().received("getweek").size();
        ASSERT_TRUE(runUntilArrived([&] { return server().received("getweek").size() > asked; }));
        step();
    };
    const auto expectWeekKept = [](const char* where) {
        EXPECT_EQ(playInfo->week, 7) << where;
        EXPECT_THAT(ACSaveData.getWeeklyMaxScore(), FieldsAre(7, 1234)) << where;
    };
    for (const char* week :
         {"", R"(, "week": null)", R"(, "week": "7")", R"(, "week": 0)", R"(, "week": -7)", R"(, "week": 7.5)"}) {
        SCOPED_TRACE(week);
        answerWith("getweek", std::string(R"({"state": "ok", "lefttime": 100)") + week + "}");
        enterHub(INIT_MODE::StartUp);
        awaitWeekAnswer();
        expectWeekKept("the hub's entry");

        // The answers give the week 100 s, so after 101 s it has run out and the friends panel
        // asks again.
        clock().advance(101);
        awaitWeekAnswer();
        expectWeekKept("the friends panel, once the week has run out");

        bool left = false;
        hub().addChild(create<WeekRequest>(WeekRequest::FailureTexts::Localised, [&left] { left = true; }))->send();
        ASSERT_TRUE(runUntilArrived([&left] { return left; })) << "the round is left all the same";
        expectWeekKept("the end of a round");
    }

    // Week 6 is lower than the 7 held so far. It is accepted because an answer is judged by being
    // a proper number, not by being later.
    answerWith("getweek", R"({"state": "ok", "week": 6, "lefttime": 100})");
    enterHub(INIT_MODE::StartUp);
    awaitWeekAnswer();
    EXPECT_EQ(playInfo->week, 6) << "a week back is the server's word";
    EXPECT_THAT(ACSaveData.getWeeklyMaxScore(), FieldsAre(6, 0));
}

TEST_F(HubEntry, OpensAndKeepsTheWeeklyBestsWhenAllButTheClockFails) {
    for (const char* action : {"getweek", "getflagranks", "getrequests"}) {
        server().fail(action);
    }
    // Without an answer to getweek there is no week to compare with, so the stored best must not
    // be taken for an old one.
    ACSaveData.setWeeklyMaxScore(7, 500);
    openHub();

    EXPECT_FALSE(screen::shows("alert.png"));
    EXPECT_THAT(ACSaveData.getWeeklyMaxScore(), FieldsAre(7, 500));
}

TEST_F(HubEntry, ReportsAnEventWithAllThatIsKnownOfThePlayer) {
    saveData->setKeyValue(savekey::kExp, 16);
    saveData->setKeyValue(savekey::kGold, 1234);
    saveData->setKeyValue(savekey::kHearts, 7);
    openHub();
    akplay->score = 4200;
    // AC and BS are left out and must be reported as 0.
    trplay->eventScores = {{"AK", 4200}, {"HW", 9}};
    // The report's gold is this round's 30, while havingmoney is the 1234 saved above.
    playInfo->roundGold = 30;
    // Items marked false are dropped, and each remaining name is followed by a slash, which gives
    // item1/time/.
    playInfo->usedItems = {{"time", true}, {"shield", false}, {"item1", true}};
    returnFrom(gamecode::kClay);
    awaitGameOver();

    EXPECT_EQ(lastReport(), JsonBox::parse(R"({"score": 4200, "isover": true, "userdata": {
        "ac": 0, "ak": 4200, "bs": 0, "hw": 9, "gold": 30, "level": 3, "exp": 16, "havingmoney": 1234, "heart": 7,
        "device": "Test bench", "items": "item1/time/"}})"));
    EXPECT_THAT(server().received("getrequests"), SizeIs(2)) << "notices are for start-up only";
}

TEST_F(HubEntry, ReportsATournamentAndHoldsItsResultBackUntilARetrySucceeds) {
    openHub();
    // The total holds the first three events, 100 + 200 + 300, and eventScore the last one's 400.
    // The reported score is their sum, 1000.
    trplay->total = 600;
    trplay->eventScore = 400;
    trplay->eventScores = {{"AC", 100}, {"AK", 200}, {"BS", 300}, {"HW", 400}};
    server().fail("getscores");
    returnFrom(gamecode::kTournament);
    settle();
    EXPECT_EQ(lastReport(), JsonBox::parse(R"({"score": 1000, "isover": true,
        "userdata": {"ac": 100, "ak": 200, "bs": 300, "hw": 400, "gold": 2643}})"));
    EXPECT_FALSE(hub().loadDone());

    server().mend("getscores");
    tapText("RETRY");
    settle();
    // The retry must send the same score again, not one that was reset or added up twice.
    EXPECT_EQ(lastReport()["score"].getInt(), 1000);
    EXPECT_EQ(lastReport()["userdata"]["level"].getInt(), 1);
    EXPECT_TRUE(isInView<GameOver>());
    EXPECT_TRUE(isAt("tornavel_gameover_restart.png", {378, 32}));
    screenshot("results-after-tournament");
}

TEST_F(HubEntry, PostsThisWeeksEventBestsToFriendsAndThenAsksForTheirs) {
    openHub();
    // Logging in earlier would make openHub() wait for friends' scores that nobody has answered
    // yet.
    logInToFacebook();
    ACSaveData.setWeeklyMaxScore(playInfo->week, 100);
    HWSaveData.setWeeklyMaxScore(playInfo->week, 20);
    AKSaveData.setWeeklyMaxScore(playInfo->week - 1, 3000);
    TRSaveData.setWeeklyMaxScore(playInfo->week, 40000);
    returnFrom(gamecode::kArchery);
    settle();
    const ScriptedJava::Call posted = java().lastCall("fb_sendScore");
    // Adds 100 and 20. The 3000 belongs to the week before and the 40000 to the tournament, so
    // neither counts.
    EXPECT_EQ(posted.number(1), 120);
    EXPECT_FALSE(hub().loadDone());

    java().answerValue(posted.key(), JsonBox::Object{});
    // The fb_getscores call exists only once the post has been answered, so the two answers cannot
    // change places.
    java().answerArray(java().lastCall("fb_getscores").key(), {});
    settle();
    EXPECT_TRUE(isInView<GameOver>());
}

TEST_F(HubEntry, AsksForAReviewOnlyAfterAFineRoundAndOnlyOnce) {
    openHub();
    const auto isAskedWithin100Rounds = [](int score) {
        // The question comes up by chance. The same seed for both scores makes the score the one
        // difference, and 100 rounds give the chance room to occur.
        srand48(1);
        for (int round = 0; round < 100; ++round) {
            hub().showJudgeOnGameOver("myscore", 50, score, score, score);
        }
        return screen::reads(english("opennewmap"));
    };
    EXPECT_FALSE(isAskedWithin100Rounds(199999));
    ASSERT_TRUE(isAskedWithin100Rounds(200000));
    // The stored mark ends the asking, so the remaining rounds add no second alert.
    EXPECT_THAT(screen::sprites("alert.png"), SizeIs(1));
    EXPECT_EQ(storedInt(savekey::kReview), 1);

    tapText("YES");
    EXPECT_THAT(java().calls("showReview"), SizeIs(1));
}

TEST_F(HubEntry, LeavesNothingBehindWhenItGoesWithRequestsUnderWay) {
    server().setHolding(true);
    launchAsKnownPlayer();
    // Replaces the hub while its requests are held. Their late answers must find nothing to act
    // on, so the week stays 0.
    show(create<Node>());
    EXPECT_EQ(playInfo->header, nullptr);
    EXPECT_EQ(Node::liveCount(), 2U);

    server().setHolding(false);
    step(2);
    EXPECT_FALSE(kestrand->hasPendingCommands());
    EXPECT_EQ(playInfo->week, 0);
}

}  // namespace
