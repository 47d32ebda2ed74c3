/*
 * Plays the client against a real GameServer that runs inside the test. The constructor sets the
 * player's nick and flag, and startAfresh then builds a server and points Endpoints at it. Tests
 * send commands through ask or kestrand and read what the listener heard, while the server's
 * command filter notes the actions carried out in carriedOut, which is guarded by mutex.
 */
#include "http/GameServer.h"
#include "services/OnlineTest.h"
#include "services/download/PictureDownloader.h"
#include "services/facebook/FBConnector.h"
#include "services/server/Replies.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kContent = R"({
    "houseAds": [{"id": "ad", "picture": "facebook_imageblank.png", "link": "https://example.com/ad"}],
    "profilePictures": {"friend 1": "facebook_imageblank.png"}
})";

class RealServer : public OnlineTest {
protected:
    RealServer() {
        kestrand->setNick("궁수 😀");
        kestrand->setFlag("kr");
        startAfresh();
    }

    // With an empty database, so that it knows no account.
    void startAfresh() {
        // Assigning over the old server would destroy it after the new one had been built, so it
        // is reset first and the two never run side by side.
        gameServer.reset();
        server::GameServer::Options options;
        options.service.content = kContent;
        // The lock is held through carryOut as well, so commands are carried out one at a time, in
        // the order in which they are noted.
        options.service.commandFilter = [this](const server::Command& command, const auto& carryOut) {
            const std::scoped_lock lock(mutex);
            carriedOut.push_back(command.action);
            return carryOut();
        };
        gameServer = std::make_unique<server::GameServer>(std::move(options));
        Endpoints::setServer(gameServer->url());
        Endpoints::setPictureHost(gameServer->url());
    }

    JsonBox::Object ask(const std::string& action, const JsonBox::Object& param = {}) {
        send(action, param);
        const std::vector<JsonBox::Value> heard = takeHeard();
        // An ASSERT cannot be used in a function that returns a value. If nothing was heard, at(0)
        // throws and ends the test instead.
        EXPECT_THAT(heard, SizeIs(1));
        return heard.at(0).getObject();
    }

    // The filter uses the mutex and the list, so both are declared before the server and outlive
    // it on destruction.
    std::mutex mutex;
    std::vector<std::string> carriedOut;
    std::unique_ptr<server::GameServer> gameServer;
};

TEST_F(RealServer, ANewPlayerGetsAnAccountAndEachCommandIsCarriedOutOnce) {
    kestrand->command(
        {{"getflagranks", {{"type", "AC"}}, &listener, &Listener::hear}, {"getweek", &listener, &Listener::hear}});
    kestrand->command("timestamp", &listener, &Listener::hear);
    writeLog("facebook", "로그인성공");
    const std::vector<JsonBox::Value> heard = takeHeard();
    // writeLog is given no listener, so four commands bring three answers.
    EXPECT_THAT(heard, SizeIs(3));
    for (const JsonBox::Value& answer : heard) {
        EXPECT_TRUE(isOk(answer.getObject())) << answer;
    }
    EXPECT_THAT(kestrand->getAuID(), testing::Not(IsEmpty()));
    const std::scoped_lock lock(mutex);
    // The order is left open, but a command that was carried out twice would add an element and
    // fail.
    EXPECT_THAT(carriedOut, testing::UnorderedElementsAre("getflagranks", "getweek", "timestamp", "writelog"));
}

TEST_F(RealServer, ARoundIsRankedUnderThePlayersNameAlsoAfterTheServerHasForgottenThem) {
    std::string earlierAccount;
    // The second score is lower on purpose: 500 can be listed only if the fresh server no longer
    // holds the 900.
    for (const int score : {900, 500}) {
        EXPECT_EQ(ask("startscores", {{"type", "AC"}, {"callback", "blocker"}})["param"]["callback"], "blocker");
        const JsonBox::Array rows = ask("getscores", {{"score", score}, {"isover", true}})["list"].getArray();
        ASSERT_THAT(rows, SizeIs(1));
        EXPECT_EQ(rows[0]["nick"], "궁수 😀");
        EXPECT_EQ(rows[0]["flag"], "kr");
        EXPECT_EQ(rows[0]["score"], score);
        // The exchange gives the account of the round before, so the second pass proves that a new
        // one was made. On the first pass it gives an empty text, which proves that there is an
        // account at all.
        EXPECT_NE(std::exchange(earlierAccount, kestrand->getAuID()), kestrand->getAuID());
        startAfresh();
    }
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("before a change loses what it holds")));
}

TEST_F(RealServer, AWrongKeyIsANetworkError) {
    kestrand->setup("arvendal", "WRONG000", kActivityClass, 10);
    EXPECT_EQ(ask("getweek")["errorCode"], 1002);
}

TEST_F(RealServer, ItsPicturesArrive) {
    const JsonBox::Object ads = ask("getrequests", {{"category", "housead"}, {"limit", 1}, {"autoremove", true}});
    PictureDownloader downloader;
    downloader.fetch({ads["list"].getArray().at(0)["userdata"]["image"].getString()});
    const engine::Ref<engine::Sprite> profile = FBConnector::get()->getProfileSprite("friend 1", 33, 33);
    // Both pictures are still on their way until this returns, so nothing about them may be
    // checked earlier.
    settle();
    EXPECT_TRUE(downloader.takeArrived().at(0).texture);
    EXPECT_THAT(profile->children(), SizeIs(1));
}

}  // namespace
