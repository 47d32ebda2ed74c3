/*
 * Drives the connector against a scripted Java side: a test starts an operation, the Java call
 * records the key that went out as its last argument, and an answer sent back under that key
 * reaches the handler. The tests rely on keys that start at 1 and rise by one with each operation.
 * A panel gathers the answers in order of arrival, and the stored user defaults are checked beside
 * them, since a stored id makes a user known without making him logged in.
 */
#include "engine/device/UserDefaults.h"
#include "services/facebook/FBConnector.h"
#include "support/EngineTest.h"
#include "support/ScriptedJava.h"

using engine::UserDefaults;
using JsonBox::parse;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Panel final : engine::Object {
    void hear(const JsonBox::Value& answer) { heard.push_back(answer); }

    std::vector<JsonBox::Value> heard;
};

FBConnector& connector() {
    return *FBConnector::get();
}

class Facebook : public EngineTest {
protected:
    // Reads the key from the recorded call instead of assuming one, so it also works after earlier
    // operations have taken keys.
    void logIn(const char* answer) {
        connector().login(&panel, &Panel::hear);
        java.answerLogin(java.lastCall("fb_login").key(), parse(answer));
    }

    ScriptedJava java;
    Panel panel;
};

constexpr const char* kAda = R"({"user": {"id": "42", "name": "Ada"}, "error": 0})";

TEST_F(Facebook, ALoginStoresTheUserBeforeItsHandlerRunsAndAFailedOneClearsIt) {
    bool loggedInMeanwhile = false;
    // The handler samples the login state while it is being called. Had the connector told it
    // before storing the user, the sample would be false.
    connector().login(&panel, [&](const JsonBox::Value&) { loggedInMeanwhile = connector().isLogin(); });
    java.answerLogin(1, parse(kAda));
    EXPECT_TRUE(loggedInMeanwhile);
    EXPECT_EQ(UserDefaults::get().text("FBuserID"), "42");

    // The panel hears only this second answer, because the first login was given a lambda as its
    // handler.
    logIn(R"({"error": 1})");
    EXPECT_THAT(panel.heard, ElementsAre(parse(R"({"error": 1})")));
    EXPECT_FALSE(connector().isUsed());
    EXPECT_FALSE(connector().isLogin());
    EXPECT_EQ(UserDefaults::get().text("FBuserID"), "");
}

TEST_F(Facebook, ALoginThatNobodyWaitsForChangesNothing) {
    connector().login(&panel, &Panel::hear);
    // With its target gone, the login under key 1 has no one waiting, so the answer below must not
    // even store the user.
    FBDelegator::getInstance()->removeTarget(&panel);
    java.answerLogin(1, parse(kAda));
    EXPECT_THAT(panel.heard, IsEmpty());
    EXPECT_FALSE(connector().isUsed());
}

TEST_F(Facebook, TheUserOfAnEarlierRunIsKnownButNotLoggedInUntilLoggingOut) {
    UserDefaults::get().setText("FBuserID", "42");
    UserDefaults::get().setFlag("FBsendPermission", true);
    EXPECT_TRUE(connector().isUsed());
    EXPECT_TRUE(connector().sendPermission());
    EXPECT_FALSE(connector().isLogin());

    connector().logout();
    EXPECT_EQ(UserDefaults::get().text("FBuserID"), "");
    EXPECT_FALSE(UserDefaults::get().flag("FBsendPermission"));
    EXPECT_EQ(java.calls("fb_logout").size(), 1U);
}

TEST_F(Facebook, EachOperationPassesItsArgumentsAndAKeyThatIsAnsweredOnce) {
    connector().setup("app");
    logIn(kAda);
    connector().getScores(&panel, &Panel::hear);
    connector().getRequests(&panel, &Panel::hear);
    connector().removeRequests("r1", &panel, &Panel::hear);
    connector().sendRequest("7", "Have one", "HEART", &panel, &Panel::hear);
    connector().sendInvite("8", "Arvendal", "Join", "link", "picture", &panel, &Panel::hear);
    connector().sendScore(1200, &panel, &Panel::hear);
    // The login took key 1 and setup took none, so the scores go out under 2. "app" comes from
    // setup and "42" from the login's answer.
    EXPECT_THAT(java.lastCall("fb_getscores").arguments, ElementsAre("app", "42", 2));
    EXPECT_THAT(java.lastCall("fb_getrequest").arguments, ElementsAre("42", 3));
    EXPECT_THAT(java.lastCall("fb_removeRequest").arguments, ElementsAre("r1", 4));
    EXPECT_THAT(java.lastCall("fb_sendRequest").arguments, ElementsAre("7", "Have one", "HEART", 5));
    EXPECT_THAT(java.lastCall("fb_sendInvite").arguments, ElementsAre("8", "Arvendal", "Join", "link", "picture", 6));
    EXPECT_THAT(java.lastCall("fb_sendScore").arguments, ElementsAre("42", 1200, 7));

    const JsonBox::Value sent = parse(R"({"error": 0, "id": "7"})");
    java.answerValue(5, sent);
    // Key 5 was used up by the first answer, so the repeat reaches nobody.
    java.answerValue(5, sent);
    EXPECT_THAT(panel.heard, ElementsAre(parse(kAda), sent));
}

TEST_F(Facebook, InterleavedArraysAreCollectedByKey) {
    for (int i = 0; i < 3; ++i) {
        connector().getRequests(&panel, &Panel::hear);
    }
    // For key 1, "start" discards n 0, n 1 is kept, and the broken piece becomes an empty object.
    // Key 2 collects without any "start", key 9 belongs to no call, and the second "end" for key 1
    // finds nothing left to finish.
    const std::vector<std::pair<int, const char*>> stream{
        {1, R"({"n": 0})"}, {1, "start"}, {1, R"({"n": 1})"}, {2, R"({"n": 2})"}, {9, R"({"n": 9})"}, {1, "[broken"},
        {2, "end"},         {9, "end"},   {1, "end"},         {1, "end"},         {3, "start"},       {3, "end"}};
    for (const auto& [key, piece] : stream) {
        java.sendArrayPiece(key, piece);
    }
    // The arrays arrive in the order of their "end" pieces, which is 2, 1, 3, and not in the order
    // of the calls.
    EXPECT_THAT(panel.heard, ElementsAre(parse(R"([{"n": 2}])"), parse(R"([{"n": 1}, {}])"), parse("[]")));
}

}  // namespace
