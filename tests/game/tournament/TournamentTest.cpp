/*
 * Plays tournaments from the hub to the results with a simulated player for each sport, and checks
 * the totals, the reports to the server and the way through failures. A test starts, then
 * alternates playEvent with goOn; after the last event, or an early way home, it waits for the
 * game over. An event has ended when playInfo->runningGame is null, and its score is reported in a
 * getscores request whose isover tells an intermission from the end.
 */
#include <set>

#include "events/records/PlayRecords.h"
#include "fixture/GameTest.h"
#include "fixture/players/ArcheryPlayer.h"
#include "fixture/players/BasketballPlayer.h"
#include "fixture/players/ClayPlayer.h"
#include "fixture/players/HurdlesPlayer.h"
#include "services/server/Kestrand.h"
#include "shell/common/Messages.h"

using testing::ElementsAre;

class Tournament : public GameTest {
protected:
    void start() {
        openHub();
        startFromHub(gamecode::kTournament);
    }

    // Plays whichever event is on, and answers the score that its own label has counted up to.
    int playEvent() {
        EXPECT_THAT(screen::textsIn("time1.fnt"), ElementsAre("30"));
        // Chosen by the background, so the event must already be on the screen. This also records
        // the event, which is why the screenshots count from 1.
        const std::unique_ptr<Player> player = playerForTheScreen();
        wait(0.8F);
        screenshot("tournament-event-" + std::to_string(eventsPlayed.size()));
        int score = 0;
        EXPECT_TRUE(runUntil(
            [&] {
                // The score is read while the event still runs, before the player acts, so the
                // last reading outlives the event.
                if (playInfo->runningGame) {
                    score = std::stoi(screen::textsIn("uiscore.fnt").at(0));
                    player->act();
                }
                return playInfo->runningGame == nullptr;
            },
            20000));
        EXPECT_GT(score, 0);
        step(2);
        return score;
    }

    void goOn() {
        wait(1);
        tapPicture("tornavel_round_next.png");
        step();
    }

    static int reported(const JsonBox::Object& answer) { return answer["list"].getArray().at(0)["score"].getInt(); }
    static std::vector<std::string> figures() { return screen::textsIn("gameover_score1.fnt"); }

    // A set, so an event that came twice would leave it short of four.
    std::set<std::string> eventsPlayed;

private:
    template <class EventPlayer>
    std::unique_ptr<Player> playerOf(const char* gameCode) {
        eventsPlayed.insert(gameCode);
        return std::make_unique<EventPlayer>(*this);
    }

    std::unique_ptr<Player> playerForTheScreen() {
        if (screen::shows("aw_back1.png")) {
            return playerOf<ArcheryPlayer>(gamecode::kArchery);
        }
        if (screen::shows("ak_back1.png")) {
            return playerOf<ClayPlayer>(gamecode::kClay);
        }
        if (screen::shows("back1.png")) {
            return playerOf<BasketballPlayer>(gamecode::kBasketball);
        }
        // Hurdles is what remains when no other background shows, so an unknown screen would get
        // this player too.
        return playerOf<HurdlesPlayer>(gamecode::kHurdles);
    }
};

TEST_F(Tournament, AddsUpFourShortRoundsWithoutItemsAndCanBePlayedAgain) {
    // An item switched on beforehand must have no effect here: its picture may not show once the
    // event is on.
    playInfo->usedItems = {{item::kExp, true}};
    start();
    EXPECT_EQ(storedInt(savekey::kGold), 3000);
    EXPECT_EQ(storedInt(savekey::kHearts, 5), 5);
    EXPECT_FALSE(screen::shows("item_exp1_1.png"));

    int total = 0;
    for (int event = 0; event < 3; ++event) {
        const int score = playEvent();
        // Taken before the next line adds the score, to have both ends of the count.
        const std::string before = std::to_string(total);
        const std::string after = std::to_string(total += score);
        wait(1);
        screenshot("tournament-intermission");
        // A second in, the running total is on its way, equal to neither the old sum nor the new;
        // 2.5 seconds later it has arrived.
        EXPECT_THAT(figures(), ElementsAre(std::to_string(score),
                                           testing::AllOf(testing::Ne(before), testing::Ne(after)), after, after));
        wait(2.5F);
        EXPECT_EQ(figures().at(1), after);
        EXPECT_FALSE(server().received("getscores").back()["isover"].getBoolean());
        goOn();
    }
    // The two sounds take turns while a total counts up, so three intermissions may set them apart
    // by 3 at most.
    EXPECT_NEAR(audio().timesPlayed("scoring1.mp3"), audio().timesPlayed("scoring2.mp3"), 3);
    total += playEvent();
    awaitGameOver();
    wait(2);
    screenshot("tournament-results");

    EXPECT_EQ(eventsPlayed.size(), 4U);
    EXPECT_EQ(reported(server().answered("getscores").back()), total);
    EXPECT_EQ(storedInt("TR_MAXSCORE"), total);
    EXPECT_TRUE(screen::shows("gameover_max.png"));
    const JsonBox::Value facts = server().received("getscores").back()["userdata"];
    // The facts split the total by event, so their sum must give it back.
    EXPECT_EQ(facts["ac"].getInt() + facts["ak"].getInt() + facts["bs"].getInt() + facts["hw"].getInt(), total);

    // Read before the restart, which costs 2000 gold and has to begin from a total of zero.
    const int gold = NSDefault::getGold();
    tapPicture("tornavel_gameover_restart.png");
    ASSERT_TRUE(runUntil([] { return playInfo->runningGame != nullptr; }));
    EXPECT_EQ(storedInt(savekey::kGold), gold - 2000);
    EXPECT_EQ(trplay->total, 0);
}

TEST_F(Tournament, CountsEachEventOnceThroughARetryAndAnEarlyWayHome) {
    start();
    int total = playEvent();
    goOn();
    // Set before the second event is played, because its end sends the report.
    server().fail("getscores");
    // Kept apart from the total because the experience at the end depends on this score alone.
    const int last = playEvent();
    total += last;
    wait(1);
    EXPECT_TRUE(screen::reads(message::kScoreNotReported));
    EXPECT_FALSE(screen::shows("tornavel_round_next.png"));

    // The retry is answered as if there were no users at all, and the player's marker must still
    // get its place.
    server().tamper("getscores", [](JsonBox::Object& answer) { answer["alluser"] = 0; });
    tapText("RETRY");
    wait(3.5F);
    // The retry must send the same total, without adding the last event a second time.
    EXPECT_EQ(server().received("getscores").back()["score"].getInt(), total);
    EXPECT_EQ(screen::sprite("gameover_me.png")->position().x, 246);

    tapPicture("gameover_home.png");
    awaitGameOver();
    EXPECT_EQ(reported(server().answered("getscores").back()), total);
    // The score to the power 0.75, in whole thousands and at most 5: 50,000 gives 3, and 160,000
    // would give 8 but is held to 5.
    EXPECT_EQ(storedInt(savekey::kExp), std::min(5, static_cast<int>(std::pow(last, 0.75) / 1000)));
}

TEST_F(Tournament, TakesItsReportAlongWhenTheIntermissionGoes) {
    start();
    server().fail("getscores");
    playEvent();
    wait(1);
    ASSERT_TRUE(screen::reads(message::kScoreNotReported));
    server().mend("getscores");
    // Held back after the mend, so that the retry is still waiting for its answer when the screen
    // changes.
    server().setHolding(true);
    tapText("RETRY");
    ASSERT_TRUE(kestrand->hasPendingCommands());

    // Under the address sanitizer a reply that reached the intermission after it is gone would be a use after free.
    show(engine::create<engine::Node>());
    server().setHolding(false);
    ASSERT_TRUE(kestrand->waitUntilAnswered(std::chrono::seconds(5)));
    step(2);
    EXPECT_FALSE(kestrand->hasPendingCommands());
    // These sounds go with the counting of the total, so none may play when the answer comes after
    // the intermission has gone.
    EXPECT_EQ(audio().timesPlayed("scoring1.mp3") + audio().timesPlayed("scoring2.mp3"), 0) << "the total was counted";
}

TEST_F(Tournament, ReportsOnlyTheScoresOfItsOwnEvents) {
    // Archery alone makes a tournament short; the order is drawn when start is pressed, and taken half a second later.
    const auto archeryAlone = [this] {
        // Replaces the drawn order, so it has to run between the press of start and the moment the
        // order is taken.
        playInfo->tornavelOrder = {gamecode::kArchery};
        ASSERT_TRUE(runUntil([] { return playInfo->runningGame != nullptr; }));
        step();
    };
    const auto reportedFacts = [this] {
        awaitGameOver();
        const JsonBox::Object report = server().received("getscores").back();
        EXPECT_TRUE(report["isover"].getBoolean());
        return report["userdata"];
    };

    openHub();
    chooseGame(gamecode::kTournament);
    archeryAlone();
    const int scored = playEvent();
    EXPECT_EQ(reportedFacts()["ac"].getInt(), scored);

    wait(1);
    tapPicture("tornavel_gameover_restart.png");
    // A second tournament in the same session: scores of the first that were not cleared would
    // show up in its facts.
    archeryAlone();
    // Nobody shoots.
    ASSERT_TRUE(runUntil([] { return playInfo->runningGame == nullptr; }, 60 * 60));
    const JsonBox::Value facts = reportedFacts();
    for (const char* code : {"ac", "ak", "bs", "hw"}) {
        EXPECT_EQ(facts[code].getInt(), 0) << code;
    }
}

TEST_F(Tournament, OffersNoRestartInItsPause) {
    start();
    tapPicture("ui_stop.png");
    EXPECT_FALSE(screen::shows("stop_restart.png"));
    tapPicture("stop_home1.png");
    awaitGameOver();
    // Leaving from the pause still leads to the results, where a restart is offered.
    EXPECT_TRUE(screen::shows("tornavel_gameover_restart.png"));
}
