/*
 * Runs the command client against a loopback server that records the requests and sends scripted
 * bytes back. A batch is posted by a worker, and its reply waits until a frame step on the game
 * thread hands it to the handlers, so the tests settle or step before they read what was heard. A
 * reply may also renew the token or call the account stale, and then the same commands are sent
 * again before anyone is answered. The tests therefore check both sides: the number and content of
 * the requests, and the answers that the listener gathered.
 */
#include <filesystem>
#include <optional>

#include "base/OpenSsl.h"
#include "engine/device/Device.h"
#include "engine/device/UserDefaults.h"
#include "foundation/cipher/BaseN.h"
#include "foundation/cipher/Des.h"
#include "io/Files.h"
#include "services/OnlineTest.h"
#include "services/server/Replies.h"

using JsonBox::parse;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

namespace {

constexpr const char* kAnswer = R"({"state": "ok", "0": {"state": "ok"}})";
// Holds a regular answer for command 0 beside the new account. The client must not hand that
// answer out, but send the batch again under the new token.
constexpr const char* kRenewal = R"({"state": "ok", "tokenUpdate": "ok", "auID": "A1", "createTime": "77",
                                     "nick": "Given", "flag": "se", "0": {"state": "ok"}})";
constexpr const char* kStale = R"({"state": "ok", "errorcode": 9999, "0": {"state": "ok"}})";

// A handler hears the member of the reply that belongs to its command, with the parameters it sent
// added as "param", here an empty object.
const JsonBox::Value kAnswered = parse(R"({"state": "ok", "param": {}})");
// Unlike a network error, this one comes without "param".
const JsonBox::Value kNoThread = parse(R"({"state": "error", "errorCode": 1001, "errorMsg": "don't create thread"})");

JsonBox::Value networkError(const JsonBox::Object& param = {}) {
    return JsonBox::Object{
        {"state", "error"}, {"errorCode", 1002}, {"errorMsg", "check your network state"}, {"param", param}};
}

// Returns the value of a field that must be present in the body. The 2 stands for the '&' and the
// '=' around the name, so a "token" at position 0 has its value at 7. The last field has no '&'
// after it, and substr then cuts the oversized count at the end of the body.
std::string field(const RawServer::Request& request, const std::string& name) {
    const std::size_t start = request.body.find('&' + name + '=') + name.size() + 2;
    return request.body.substr(start, request.body.find('&', start) - start);
}

// Undoes the sealing in reverse order, first the Base64 and then the cipher, so that a test can
// compare plain text.
std::string opened(const std::string& text) {
    return desDecryption(settings::kServerKey, base64To(text));
}

using Client = OnlineTest;
using Renewal = OnlineTest;

TEST_F(Client, ARequestIsByteForByteWhatOpenSslMakes) {
    engine::device().language = "ko";
    // The bars separate the fields of the token, so the client turns each one in a nick into the
    // letter l.
    kestrand->setFlag("kr");
    kestrand->setNick("|궁수||");
    kestrand->setup("arvendal", "TEST1357", kActivityClass, 10);
    kestrand->command({{"getflagranks", {{"type", "AC"}}}, {"getweek", &listener, &Listener::hear}});
    settle();

    // The expected text is sealed by OpenSSL and not by the client's own cipher, so a mistake in
    // that cipher cannot cancel itself out.
    const auto seal = [](const std::string& text) { return openSslBase64(openSslEncryption("TEST1357", text)); };
    // Each field ends in two bars, and an empty one still keeps its place. The leading pair is the
    // account id, which this client does not have yet.
    const std::string token = "||dGVzdC1kZXZpY2U=||kr||ko||l궁수ll||||android||9999||Test bench||";
    // The commands are keyed by their index as text, and one without parameters still sends an
    // empty "p".
    const std::string batch = R"({"0":{"a":"getflagranks","p":{"type":"AC"}},"1":{"a":"getweek","p":{}}})";
    ASSERT_THAT(server.requests(), SizeIs(1));
    EXPECT_EQ(server.requests()[0].body, "&token=" + seal(token) + "&command=" + seal(batch) + "&appver=10");
    EXPECT_THAT(server.requests()[0].head,
                AllOf(StartsWith("POST /command/4/arvendal HTTP/1.1"), HasSubstr("User-Agent: Kestrand-agent/1.0")));
    EXPECT_EQ(engine::UserDefaults::get().text("KESTRAND_NICK"), "l궁수ll");
    EXPECT_EQ(java.attachedThreads(), 0);
    EXPECT_EQ(java.liveGlobalReferences(), 0);
}

TEST_F(Client, ATokenIsMadeEvenWithNoRecordsAndNoDeviceFacts) {
    java.returnsNull("getUDID");
    java.remove("getDeviceInfo");
    engine::device().language = "";
    setUpClient();
    // With an empty creation time the token carries 9999 in its place.
    kestrand->setCTime("");
    EXPECT_EQ(opened(kestrand->getToken()), "||||||en||||||android||9999||unknown||");
}

TEST_F(Client, EachCommandOfABatchHearsItsOwnMemberInTheOrderOfTheIndexTexts) {
    // Command 1 has no member and that of command 3 is no object, so both hear only their
    // parameters. The "param": 5 under "0" gives way to what was sent, and "11" and "x" lie
    // outside the batch of eleven.
    server.answerWith({reply(R"({"0": {"state": "ok", "param": 5}, "2": {"week": 7}, "3": [1], "11": {}, "x": {}})")});
    std::vector<CommandParam> batch;
    for (int n = 0; n <= 10; ++n) {
        batch.push_back({"getweek", {{"n", n}}, &listener, &Listener::hear});
    }
    EXPECT_TRUE(kestrand->command(batch));

    const std::vector<JsonBox::Value> heard = takeHeard();
    ASSERT_THAT(heard, SizeIs(11));
    // The index texts sort as "0", "1", "10", "2", "3", so command 10 is heard third.
    EXPECT_THAT(std::vector(heard.begin(), heard.begin() + 5),
                ElementsAre(parse(R"({"state": "ok", "param": {"n": 0}})"), parse(R"({"param": {"n": 1}})"),
                            parse(R"({"param": {"n": 10}})"), parse(R"({"week": 7, "param": {"n": 2}})"),
                            parse(R"({"param": {"n": 3}})")));
}

TEST_F(Client, ABadResponseIsAnsweredOnceAsAFailureAndNeverSentAgain) {
    struct Case {
        const char* name;
        std::string response;
        JsonBox::Value expected;
    };
    const JsonBox::Object param{{"callback", "blocker"}};
    const JsonBox::Value failed = networkError(param);
    // Heard when the reply could be opened but holds nothing usable for command 0. Even a lone end
    // mark counts as such a reply and not as a failure.
    const JsonBox::Value onlyParam = JsonBox::Object{{"param", param}};
    const JsonBox::Value answered = JsonBox::Object{{"state", "ok"}, {"param", param}};
    const std::string body = sealed(kAnswer);
    // What cannot be received whole, opened and read as an object is a network error. In "wrong
    // types" the error code is a text, so it must not be taken for the stale account that the
    // number 9999 reports.
    const std::vector<Case> cases{
        {"hangs up", "", failed},
        {"not HTTP", "\x01\x02 nonsense", failed},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n" + body, failed},
        {"error page", RawServer::response("<h1>Down</h1>", "", "503 Unavailable"), failed},
        {"empty", RawServer::response(""), failed},
        {"no end mark", RawServer::response(body.substr(0, body.size() - 1)), failed},
        {"not Base64", RawServer::response("?!#"), failed},
        {"other key", RawServer::response(KestrandLib::seal("WRONG000", kAnswer) + '#'), failed},
        {"not an object", reply("[1]"), failed},
        {"too long", RawServer::response(std::string(2 << 20, ' ') + body), failed},
        {"end mark alone", RawServer::response("#"), onlyParam},
        {"wrong types", reply(R"({"0": "ok", "state": 1, "tokenUpdate": true, "errorcode": "9999"})"), onlyParam},
        {"ends at a NUL", RawServer::response(body + '\0' + "rest"), answered},
    };
    for (const Case& c : cases) {
        server.answerWith({c.response});
        send("timestamp", param);
        EXPECT_THAT(takeHeard(), ElementsAre(c.expected)) << c.name;
    }
    // One request for each case shows that no failure led to another sending.
    EXPECT_THAT(server.requests(), SizeIs(cases.size()));

    // Comes after the count, because a refused connection leaves no request at the server.
    Endpoints::setServer(RawServer::kRefusingUrl);
    send("timestamp", param);
    EXPECT_THAT(takeHeard(), ElementsAre(failed));
}

TEST_F(Client, FramesGoOnWhileTheServerStallsAndBatchesKeepTheirOrder) {
    server.answerWith({reply(kAnswer)});
    server.setStalled(true);
    constexpr int kBatches = 12;
    for (int n = 0; n < kBatches; ++n) {
        send("timestamp", {{"n", n}});
    }
    // Twelve batches are waiting, but the server answers one connection at a time and holds the
    // first one here.
    ASSERT_TRUE(server.waitForRequests(1));
    step(60);
    // Set while the batches are already queued. The second request carries this nick, which shows
    // that a token is made when its batch goes out and not when it is queued.
    kestrand->setNick("Meanwhile");
    EXPECT_THAT(listener.heard, IsEmpty());
    // With no patience at all the wait only reports that answers are still due.
    EXPECT_FALSE(kestrand->waitUntilAnswered({}));

    server.setStalled(false);
    ASSERT_TRUE(kestrand->waitUntilAnswered());
    // Waiting brings the answers in but calls no handler. That is left to the next frame.
    EXPECT_THAT(listener.heard, IsEmpty());
    step();
    ASSERT_THAT(listener.heard, SizeIs(kBatches));
    for (int n = 0; n < kBatches; ++n) {
        EXPECT_EQ(listener.heard[n]["param"]["n"], n);
        // Checks the order in which the requests arrived, where the line above checks the order of
        // the answers.
        EXPECT_EQ(parse(opened(field(server.requests()[n], "command")))["0"]["p"]["n"], n);
    }
    EXPECT_THAT(opened(field(server.requests()[1], "token")), HasSubstr("||Meanwhile||"));
}

TEST_F(Client, AHandlerMayDestroyLaterTargetsAndSendMore) {
    server.answerWith({reply(kAnswer)});
    // Held in an optional so that a handler can destroy it in the middle of the handing out. Its
    // destructor takes its commands back from the client.
    std::optional<Listener> doomed(std::in_place);
    const auto never = [](const JsonBox::Object&) { ADD_FAILURE() << "a removed target was called"; };
    const auto destroy = [&](const JsonBox::Object&) {
        doomed.reset();
        // The only command here whose answer the listener records, sent from within a handler.
        send("getweek");
    };
    // The doomed target waits once in the batch being handed out and once in the next, and neither
    // may reach it any more.
    kestrand->command({{"first", &listener, destroy}, {"same batch", &*doomed, never}});
    kestrand->command("next batch", &*doomed, never);
    // The cast gives the null pointer the type that the member handler needs. With no object to
    // call, the answer goes unheard.
    kestrand->command("no target", static_cast<Listener*>(nullptr), &Listener::hear);
    ASSERT_TRUE(kestrand->waitUntilAnswered());
    step();
    EXPECT_THAT(takeHeard(), ElementsAre(kAnswered));
}

TEST_F(Client, CookiesGoBackAndLieInTheWritableFolder) {
    server.answerWith({RawServer::response(sealed(kAnswer), "Set-Cookie: session=crumb\r\n")});
    // Written twice because the first request has no cookie to send yet. Only the second can show
    // the one that the first response set.
    writeLog("inapp", "ruby");
    writeLog("inapp", "ruby");
    settle();
    EXPECT_THAT(server.requests().at(1).head, HasSubstr("Cookie: session=crumb"));
    EXPECT_THAT(io::readFile(writableFolder() + "sessid").value_or(""), HasSubstr("crumb"));
}

TEST_F(Client, NeitherKeyNorTokenIsLogged) {
    // The renewal leads to a second sending, whose garbage reply makes the client log a failure,
    // so there are two tokens that could leak into the log.
    server.answerWith({reply(kRenewal), RawServer::response("garbage")});
    send("getweek");
    settle();
    const std::vector<std::string> lines = takeDiagnostics();
    // Without a line that is known to be there, the checks below would also pass on an empty log.
    EXPECT_THAT(lines, testing::Contains(EndsWith("code 88")));
    for (const RawServer::Request& request : server.requests()) {
        // Looks for the key, for the token as it was sent, and for a piece of the token in plain
        // text.
        EXPECT_THAT(lines, Each(AllOf(Not(HasSubstr(settings::kServerKey)), Not(HasSubstr(field(request, "token"))),
                                      Not(HasSubstr("||android||")))));
    }
}

TEST_F(Client, WithoutAWorkerTheHandlersHearSoAtOnce) {
    {
        // The block ends the shortage before the second send, which needs a worker again.
        const NoMoreThreads shortage;
        EXPECT_FALSE(send("getweek"));
    }
    // Read without settling, because the handler has to be called before send returns.
    EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre(kNoThread));
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("thread create error : ")));

    server.answerWith({reply(kAnswer)});
    EXPECT_TRUE(send("getweek"));
    EXPECT_THAT(takeHeard(), ElementsAre(kAnswered));
}

TEST_F(Client, GivesUpOnAServerThatStallsAfterElevenSeconds) {
    constexpr int kTimedOut = 28;
    server.setStalled(true);
    const auto sent = std::chrono::steady_clock::now();
    send("getweek");
    // The patience of 30 seconds is well above the expected wait, so a client that gives up late
    // fails on the measured time below.
    ASSERT_TRUE(kestrand->waitUntilAnswered(kPatience));
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - sent;
    // The transfer's clock may end a hair before the test's; a busy machine may answer late, but not a second late.
    EXPECT_GT(waited.count(), 10.9);
    EXPECT_LT(waited.count(), 11.9);
    EXPECT_THAT(takeHeard(), ElementsAre(networkError()));
    EXPECT_THAT(takeDiagnostics(),
                testing::Contains("a batch of commands failed with code " + std::to_string(kTimedOut)));
}

TEST_F(Renewal, StoresWhatTheServerGivesAndOnlyTheSecondSendingIsAnswered) {
    struct Case {
        const char* renewal;
        const char* nextToken;
    };
    // The client is set up again after this, so the device field of the tokens below is empty.
    java.returns("getUDID", "");
    setUpClient();
    kestrand->setNick("Own");
    kestrand->setFlag("no");
    // The cases build on each other. The first keeps the player's own nick and flag, while the
    // third, marked "isFirst", takes the server's and turns the bar in the nick into an l. The
    // second brings no creation time and the fourth calls the account stale, so both send 9999,
    // and the fourth keeps the account A3.
    for (const Case& c : {
             Case{kRenewal, "A1||||no||en||Own||||android||77||"},
             Case{R"({"tokenUpdate": "ok", "state": "error", "auID": "A2"})", "A1||||no||en||Own||||android||9999||"},
             Case{R"({"tokenUpdate": "ok", "state": "ok", "auID": "A3", "createTime": "78", "isFirst": true,
                      "nick": "Gi|ven", "flag": "se"})",
                  "A3||||se||en||Gilven||||android||78||"},
             Case{kStale, "A3||||se||en||Gilven||||android||9999||"},
         }) {
        // The server keeps the requests of the earlier cases, so the two of this case are found by
        // their offset.
        const std::size_t first = server.requests().size();
        server.answerWith({reply(c.renewal), reply(kAnswer)});
        send("getweek");
        EXPECT_THAT(takeHeard(), ElementsAre(kAnswered));
        const auto requests = server.requests();
        ASSERT_THAT(requests, SizeIs(first + 2));
        // The commands are repeated unchanged. Only the token differs between the two sendings.
        EXPECT_EQ(field(requests[first + 1], "command"), field(requests[first], "command"));
        EXPECT_THAT(opened(field(requests[first + 1], "token")), StartsWith(c.nextToken));
    }
    // The account that the first id named is not lost with it.
    EXPECT_THAT(io::readFile(writableFolder() + "defaults.json.kept"),
                testing::Optional(HasSubstr(R"("KESTRAND_AUID": "A1")")));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("as defaults.json.kept before a change loses what it holds")));
}

// A server that gives a new account at every answer carries out nothing under any of them: only the account that the
// file held is worth a copy.
TEST_F(Renewal, KeepsOneCopyOfTheAccountItHadThoughEveryAnswerGivesANewOne) {
    engine::UserDefaults::get().setText("KESTRAND_AUID", "A0");
    std::vector<std::string> renewals;
    // Ten renewals are just enough for two batches of one sending and four resends each, which is
    // why the client ends up with N10.
    for (int account = 1; account <= 10; ++account) {
        renewals.push_back(reply(R"({"state": "ok", "tokenUpdate": "ok", "createTime": "77", "auID": "N)" +
                                 std::to_string(account) + R"("})"));
    }
    server.answerWith(std::move(renewals));
    for (int batch = 0; batch < 2; ++batch) {
        send("getweek");
        EXPECT_THAT(takeHeard(), ElementsAre(networkError()));
    }
    EXPECT_EQ(kestrand->getAuID(), "N10");
    EXPECT_THAT(io::readFile(writableFolder() + "defaults.json.kept"),
                testing::Optional(HasSubstr(R"("KESTRAND_AUID": "A0")")));
    EXPECT_FALSE(std::filesystem::exists(writableFolder() + "defaults.json.kept2"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("as defaults.json.kept before a change loses what it holds")));

    // Once the server has carried out a batch under it, an account is kept as any other.
    server.answerWith({reply(kAnswer), reply(kRenewal)});
    for (int batch = 0; batch < 2; ++batch) {
        send("getweek");
        takeHeard();
    }
    EXPECT_THAT(io::readFile(writableFolder() + "defaults.json.kept2"),
                testing::Optional(HasSubstr(R"("KESTRAND_AUID": "N10")")));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("as defaults.json.kept2 before a change loses what it holds")));
}

TEST_F(Renewal, EndsInAFailureAfterFourResendsOfEachBatch) {
    server.answerWith({reply(kRenewal)});
    // One sending and four resends make 5 requests. The second batch brings the total to 10, so
    // the count starts afresh for each batch.
    for (const std::size_t requests : {5, 10}) {
        send("getweek");
        EXPECT_THAT(takeHeard(), ElementsAre(networkError()));
        EXPECT_THAT(server.requests(), SizeIs(requests));
    }
}

TEST_F(Renewal, AStaleAccountIsRetriedFourTimesUntilAReplyIsOkAgain) {
    struct Step {
        const char* serverSays;
        std::size_t requests;
        JsonBox::Value heard;
    };
    // Here the count outlives the batch: after five requests in vain the next stale reply is not
    // retried at all, and only an ok reply gives the four retries back.
    for (const Step& next : {Step{kStale, 5, networkError()}, Step{kStale, 1, networkError()},
                             Step{kAnswer, 1, kAnswered}, Step{kStale, 5, networkError()}}) {
        const std::size_t before = server.requests().size();
        server.answerWith({reply(next.serverSays)});
        send("getweek");
        EXPECT_THAT(takeHeard(), ElementsAre(next.heard));
        EXPECT_THAT(server.requests(), SizeIs(before + next.requests));
    }
}

TEST_F(Renewal, BothDemandsInEveryReplyStillEndInOneAnswer) {
    server.answerWith({reply(R"({"state": "ok", "tokenUpdate": "ok", "createTime": "77", "errorcode": 9999})")});
    send("getweek");
    EXPECT_THAT(takeHeard(), ElementsAre(networkError()));
    // The same reply gave 77 as the creation time, but the stale account has the last word.
    EXPECT_EQ(kestrand->getCTime(), "9999");
}

TEST_F(Renewal, ATargetRemovedAtAnyMomentOfTheResendingIsNeverCalled) {
    server.answerWith({reply(kRenewal)});
    // Covers the first sending and each of the four resends: the target is removed once that
    // request has reached the server.
    for (std::size_t sendings = 1; sendings <= 5; ++sendings) {
        const std::size_t before = server.requests().size();
        send("getweek");
        ASSERT_TRUE(server.waitForRequests(before + sendings));
        kestrand->removeCommand(&listener);
        EXPECT_THAT(takeHeard(), IsEmpty());
    }
}

TEST_F(Renewal, AResendWithoutAWorkerIsReportedOnTheGameThread) {
    server.answerWith({reply(kRenewal)});
    // Stalling holds the first reply back until the shortage has begun, so the first sending gets
    // its worker and only the resend is refused.
    server.setStalled(true);
    send("getweek");
    ASSERT_TRUE(server.waitForRequests(1));
    const NoMoreThreads shortage;
    server.setStalled(false);
    // The listener itself checks that it is called on the thread that made it.
    EXPECT_THAT(takeHeard(), ElementsAre(kNoThread));
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

}  // namespace
