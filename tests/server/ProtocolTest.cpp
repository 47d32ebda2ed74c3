/*
 * Checks the service's request protocol in-process: the players ann_ and bob_ seal a token and a
 * batch of commands into a body, the service answers it, and the tests look at the reply and then
 * at the records. A player keeps the secret that a reply hands out, so later requests carry it. A
 * first request gains nothing but a token, which is why many tests play or send an empty batch
 * before the part that matters. The tests move the service's clock through now_, and start puts a
 * service with other options in place of the usual one.
 */
#include "base/ScratchFolder.h"
#include "server/ServiceFixture.h"

namespace {

using JsonBox::Object;
using JsonBox::Value;
using ServerProtocol = ServiceFixture;

TEST_F(ServerProtocol, RenewsANewTokenAndCarriesOutNothingUntilItIsSentAgain) {
    const Value reply = ann_.send({{"startscores", {{"type", "AC"}}}});
    EXPECT_EQ(reply, Value(Object{{"state", "ok"},
                                  {"tokenUpdate", "ok"},
                                  {"auID", ann_.secret},
                                  {"createTime", std::to_string(now_)},
                                  {"isFirst", true},
                                  {"nick", "Ann"},
                                  {"flag", "no"}}));
    // The startscores above was answered with a token alone, so no round is open for this score.
    EXPECT_EQ(ann_.report(100)["state"], "error");

    bob_.send({});
    EXPECT_THAT(ann_.secret, testing::MatchesRegex("[0-9A-F]{32}"));
    EXPECT_NE(ann_.secret, bob_.secret);
}

TEST_F(ServerProtocol, RenewsAStaleTokenForTheSameAccount) {
    ann_.play(100);
    // Any creation time but the one handed out makes the token stale. The 999 sent with it is not
    // carried out, so the records still say 100.
    ann_.created = "9999";
    const Value reply = ann_.send({{"getscores", {{"score", 999}}}});
    EXPECT_EQ(reply["tokenUpdate"], "ok");
    EXPECT_EQ(reply["isFirst"], false);
    EXPECT_EQ(rowsOf(ann_.records()), "1 *Ann 100");
}

TEST_F(ServerProtocol, LetsNobodyInWithAMadeUpIdOrFromAnotherDevice) {
    ann_.play(100);
    for (const auto& [secret, device] :
         {std::pair<std::string, std::string>{"", ann_.device}, {"' OR 1 --", ann_.device}, {ann_.secret, "other"}}) {
        // A copy of Ann differs from her in just the secret and device set below. In the third
        // case the secret is right and the device alone is wrong.
        TestPlayer thief = ann_;
        thief.nick = "Thief";
        thief.secret = secret;
        thief.device = device;
        // The star marks the asker's own row. It is missing here, so the thief sees Ann's score as
        // a stranger would, under a new account with a secret of its own.
        EXPECT_EQ(rowsOf(thief.records()), "1 Ann 100");
        EXPECT_NE(thief.secret, ann_.secret);
    }
}

TEST_F(ServerProtocol, SignsUpADeviceIdOfUpTo512BytesAndRefusesALongerOne) {
    ann_.device = std::string(512, 'd');
    EXPECT_EQ(rowsOf(ann_.play(100)), "1 *Ann 100");
    bob_.device = std::string(513, 'd');
    EXPECT_EQ(service_->answer(bob_.body(TestPlayer::batch({}))).status, 400);
}

// Each makes an account, so only so many come at once, and so many more each second.
TEST_F(ServerProtocol, TakesFiftyNewPlayersAtOnceAndThenFiveASecond) {
    // Signs Ann up, which takes one of the fifty and leaves 49 for the newcomer.
    ann_.ask("timestamp");
    const TestPlayer newcomer = player("New");
    const auto signUps = [&] {
        int made = 0;
        // The newcomer never takes in a reply, so each body asks for one more account. The bound
        // ends the loop should the service never refuse.
        while (made <= 100 && service_->answer(newcomer.body(TestPlayer::batch({}))).status == 200) {
            ++made;
        }
        return made;
    };
    EXPECT_EQ(signUps(), 49);
    EXPECT_EQ(service_->answer(newcomer.body(TestPlayer::batch({}))).status, 503);
    // Ann already has an account, so the limit on new ones does not hold her up.
    EXPECT_EQ(ann_.ask("timestamp")["state"], "ok");
    struct Case {
        server::Seconds later;
        int signUps;
    };
    // Each case starts with nothing left, as the one before used it up. A minute would bring 300
    // at five a second, but no more than 50 gather. A clock set back an hour brings none, and the
    // next second counts from the new time.
    for (const Case& c : {Case{1, 5}, Case{3, 15}, Case{60, 50}, Case{-server::kHour, 0}, Case{1, 5}}) {
        now_ += c.later;
        EXPECT_EQ(signUps(), c.signUps) << c.later;
    }
}

// On a file from before the index that finds the oldest entries, which gains it as it opens.
TEST_F(ServerProtocol, KeepsEachPlayersNewestLogsWithinTheirBounds) {
    const ScratchFolder folder;
    // Opening the file makes its tables and indexes, and the temporary closes it again before the
    // service opens it.
    server::Database(folder / "db").run("DROP INDEX logs_of_account");
    start({.database = folder / "db"});
    struct Case {
        std::size_t category, log;
        const char* state;
    };
    for (const Case& c : {Case{32, 256, "ok"}, Case{33, 0, "error"}, Case{0, 257, "error"}}) {
        const Object entry{{"category", std::string(c.category, 'c')}, {"log", std::string(c.log, 'l')}};
        EXPECT_EQ(bob_.ask("writelog", entry)["state"], c.state) << c.category << " " << c.log;
    }
    // Of the entries 1 to 60 the newest fifty stay, so the lowest left is 11. Bob's one accepted
    // log is all letters, which the CAST below turns into 0.
    for (int entry = 1; entry <= 60; ++entry) {
        EXPECT_EQ(ann_.ask("writelog", {{"category", "buyheart"}, {"log", std::to_string(entry)}})["state"], "ok");
    }
    // The service lets go of the file before the test reads it directly.
    service_.reset();
    server::Database database(folder / "db");
    server::Rows logs = database.query(
        "SELECT group_concat(summary, ', ') FROM ("
        "  SELECT nick || ' ' || count(*) || ' from ' || min(CAST(log AS INTEGER)) AS summary"
        "  FROM logs JOIN accounts ON accounts.id = account GROUP BY account ORDER BY nick)");
    ASSERT_TRUE(logs.next());
    EXPECT_EQ(logs.text(0), "Ann 50 from 11, Bob 1 from 0");
}

TEST_F(ServerProtocol, AnswersEachCommandOfABatchInTheOrderOfItsNumber) {
    // Eleven commands reach the number 10, which as text would sort before 2. The score in 10
    // needs the round that 2 starts, so it counts only if the numbers are compared as numbers.
    std::vector<server::Command> commands(11, {"timestamp"});
    commands[1] = {"selfdestruct"};
    commands[2] = {"startscores", {{"type", "BS"}}};
    commands[3] = {"writelog", {{"category", "buyheart"}, {"log", "하트 1개"}}};
    commands[10] = {"getscores", {{"score", 7}}};
    ann_.send({});
    const Value reply = ann_.send(commands);
    EXPECT_EQ(reply["state"], "ok");
    EXPECT_EQ(reply["0"], Value(Object{{"state", "ok"}, {"timestamp", now_}}));
    EXPECT_EQ(reply["1"]["state"], "error");
    EXPECT_EQ(reply["3"]["state"], "ok");
    EXPECT_EQ(rowsOf(reply["10"]), "1 *Ann 7");
}

TEST_F(ServerProtocol, RefusesCommandsWithImpossibleParameters) {
    ann_.play(100);
    for (const server::Command& command : std::vector<server::Command>{{"startscores", {{"type", "XX"}}},
                                                                       {"getmaxscores", {{"type", 1}}},
                                                                       {"getflagranks"},
                                                                       {"getscores"},
                                                                       {"getscores", {{"score", "5"}}},
                                                                       {"getscores", {{"score", -1}}},
                                                                       {"getscores", {{"score", 1LL << 31}}},
                                                                       {"addcpievent", {{"aid", "nothing"}}}}) {
        EXPECT_EQ(ann_.ask(command.action, command.param)["state"], "error") << command.action << Value(command.param);
    }
    EXPECT_EQ(rowsOf(ann_.records()), "1 *Ann 100");
}

TEST_F(ServerProtocol, RejectsAMalformedOrWronglyKeyedRequestWhole) {
    ann_.play(100);
    // Lacks its last brace, so that a case can close it, add a second command or send it broken.
    const std::string report = R"({"0": {"a": "getscores", "p": {"score": 999}})";
    const std::string token = "&token=" + TestPlayer::seal(ann_.token());
    const std::string command = "&command=" + TestPlayer::seal(report + "}");
    for (const std::string& body :
         {std::string(), token, command, token + "&command=!!!!",
          "&token=" + TestPlayer::seal(ann_.token(), "WRONGKEY") + command,
          token + "&command=" + TestPlayer::seal(report + "}", "WRONGKEY"),
          "&token=" + TestPlayer::seal(ann_.secret + "||" + ann_.device + "||") + command, ann_.body(report),
          ann_.body("[]"), ann_.body(std::string(40'000, '[')), ann_.body(report + R"(, "1": {"a": 5, "p": {}}})"),
          ann_.body(report + R"(, "7": {"a": "getweek", "p": {}}})"),
          ann_.body(TestPlayer::batch({100, {"getscores", {{"score", 999}}}}))}) {
        EXPECT_EQ(service_->answer(body).status, 400) << body.substr(0, 200);
    }
    EXPECT_EQ(rowsOf(ann_.records()), "1 *Ann 100");
    // The same token and command are accepted together, so the refusals above came from what each
    // case changed.
    EXPECT_EQ(service_->answer(token + command).status, 200);
}

TEST_F(ServerProtocol, UndoesTheWholeBatchWhenItFailsHalfWay) {
    // The filter stands around each command: getweek throws in place of being carried out, after
    // the getscores before it in the batch has had its turn.
    start({.commandFilter = [](const server::Command& command, const server::Service::CarryOut& carryOut) {
        return command.action == "getweek" ? throw std::runtime_error("disk full") : carryOut();
    }});
    ann_.play(100);
    EXPECT_EQ(service_->answer(ann_.body(TestPlayer::batch({{"getscores", {{"score", 999}}}, {"getweek"}}))).status,
              500);
    EXPECT_EQ(rowsOf(ann_.records()), "1 *Ann 100");
}

TEST_F(ServerProtocol, LeavesAnotherProgramsDatabaseAlone) {
    const ScratchFolder folder;
    // The file is one that the server's own code has just made, and nothing but its version number
    // is changed, so the refusal rests on that number.
    server::Database(folder / "db").run("PRAGMA user_version = 99");
    EXPECT_THROW(start({.database = folder / "db"}), std::runtime_error);
}

}  // namespace
