/*
 * Checks what the hub's panels do when a picture is broken, its transfer fails, or an answer comes
 * after the panel or the whole hub has gone. Game answers are held back with setHolding and
 * pictures with setStalled, so a test can leave with both kinds pending, then release them and
 * look for late effects.
 */
#include "BuildSettings.h"
#include "engine/ui/TextField.h"
#include "fixture/PanelTest.h"
#include "io/Files.h"
#include "services/Endpoints.h"
#include "services/RawServer.h"
#include "services/facebook/FBSprite.h"

using engine::Node;
using engine::Sprite;
using engine::TextField;
using engine::Vec2;
using JsonBox::Object;
using testing::SizeIs;

// Pictures come from a host of their own, which can misbehave.
class PanelTransfers : public PanelTest {
protected:
    void SetUp() override {
        server().setContent(R"({"giftCodes": [{"code": "ONE", "gold": 3000}]})");
        // The list has four entries with one icon address, so a full panel makes four picture
        // requests.
        server().tamper("getcpilist", [url = host.url()](Object& answer) {
            answer["reward"] = true;
            answer["list"] = JsonBox::Array(4, Object{{"iconimg", url + "icon"}});
        });
        host.answerWith({picture});
        openHub();
        Endpoints::setPictureHost(host.url());
    }

    // The header going null proves that the hub is really gone before late answers are released. A
    // failed ASSERT leaves only this helper, not the test.
    void leaveHub() {
        show(engine::create<Node>());
        step();
        ASSERT_EQ(playInfo->header, nullptr);
    }

    // Pictures may still be on their way after the two steps, so a test that needs them has to
    // wait for them itself.
    void releaseAnswers() {
        server().setHolding(false);
        host.setStalled(false);
        step(2);
    }

    // Downloaded pictures have no file name.
    static std::vector<Sprite*> downloaded() {
        std::vector<Sprite*> sprites = screen::sprites("");
        std::erase_if(sprites, [](const Sprite* sprite) { return !sprite->texture(); });
        return sprites;
    }

    // A whole response with a real picture as its body. A file that cannot be read throws here,
    // before any test runs on it.
    const std::string picture =
        RawServer::response(io::readFile(std::string(settings::kAssetDirectory) + "/demo_ad.png").value());
    RawServer host;
};

TEST_F(PanelTransfers, AnIconThatIsNoPictureLeavesItsRowBareAndAFailedTransferEndsTheWait) {
    host.answerWith({RawServer::response("<html>"), picture, ""});
    open("main_moreapps.png");
    ASSERT_TRUE(runUntilArrived([] { return !screen::shows("loading.png"); }));

    // A failed transfer costs only its own icon: the one after it is asked for all the same.
    ASSERT_THAT(host.requests(), SizeIs(4));
    EXPECT_EQ(host.requests()[0].path(), "/icon=s76-c");
    // Only the second scripted answer is a picture, so one row of the four gets an icon.
    ASSERT_THAT(downloaded(), SizeIs(1));
    EXPECT_EQ(downloaded()[0]->position(), (Vec2{35, 156}));
    EXPECT_NEAR(screen::boundsOf(*downloaded()[0]).width, 38, 0.01);
}

TEST_F(PanelTransfers, AFriendWhosePictureIsNoPictureKeepsThePlaceholder) {
    // The first answer begins with the PNG signature, so looking at the opening bytes is not
    // enough to reject it.
    host.answerWith({RawServer::response("\x89PNG\r\n\x1A\nrubbish"), picture});
    openFriends();
    logIn({friendScore("a", "Ann", 2), friendScore("b", "Bob", 1)});
    ASSERT_TRUE(runUntilArrived([] { return !downloaded().empty(); }));
    // Compared by pointer: the one downloaded sprite must belong to the second friend, so the
    // first received none.
    EXPECT_THAT(downloaded(), testing::ElementsAre(screen::all<FBSprite>().at(1)->children().at(0).get()));
}

TEST_F(PanelTransfers, MoreAppsCanBeReplacedAndLeftInTheMiddleOfItsTransfers) {
    host.setStalled(true);
    open("main_moreapps.png");
    ASSERT_TRUE(host.waitForRequests(1));
    // From here game answers wait too, so whatever the tab changes and the reopening ask for stays
    // open until releaseAnswers.
    server().setHolding(true);
    tapPicture("moreapps_rewards.png");
    tap(screen::centreOf(*screen::sprites("moreapps_list.png").at(0)));
    open("main_exit.png");
    open("main_moreapps.png");
    releaseAnswers();
    EXPECT_FALSE(screen::shows("alert.png"));
    ASSERT_TRUE(runUntilArrived([] { return !screen::shows("loading.png"); }));
    // Exactly one for each list entry: answers meant for the replaced panels have added nothing.
    EXPECT_THAT(downloaded(), SizeIs(4));

    open("main_exit.png");
    server().setHolding(true);
    open("main_moreapps.png");
    leaveHub();
    releaseAnswers();
    EXPECT_THAT(java().calls("showMoreApps"), testing::IsEmpty());
}

TEST_F(PanelTransfers, AnswersThatComeAfterTheHubIsGoneReachNobody) {
    host.setStalled(true);
    openFriends();
    logIn({friendScore("a", "Ann", 2), friendScore("b", "Bob", -1)});
    ASSERT_TRUE(host.waitForRequests(1));
    tapPicture("facebook_heartsend.png");
    tapPicture("facebook_heartplus.png");
    open("main_postbox.png");
    // Answered while the hub is still there, so that the postbox has a request for the next tap to
    // act on.
    java().answerArray(java().lastCall("fb_getrequest").key(), {Object{{"id", "r"}}});
    tapPicture("facebook_heartplus.png");

    openGiftCode();
    server().setHolding(true);
    tap(screen::centreOf(*screen::find<TextField>()));
    type("ONE");
    tapPicture("giftcode_ok.png");
    const int week = playInfo->week;
    // Seven days make 604,800 seconds, which carries the clock past the week saved above while the
    // server is still holding its answers.
    clock().advance(7 * 86'400);
    step();
    const int gold = NSDefault::getGold();

    leaveHub();
    releaseAnswers();
    // This includes the fb_getrequest call answered earlier, so a second answer to a used key is
    // covered as well. The calls come as a copy, which new calls cannot disturb during the loop.
    for (const char* method : {"fb_sendRequest", "fb_sendInvite", "fb_removeRequest", "fb_getrequest"}) {
        for (const ScriptedJava::Call& call : java().calls(method)) {
            java().answerValue(call.key(), Object{{"error", 0}, {"id", "b"}});
        }
    }
    ASSERT_TRUE(host.waitForRequests(3));
    step();
    // The code was sent once, so its late answer was real, and the unchanged gold below shows that
    // the 3000 was not added.
    EXPECT_THAT(server().received("usegiftcode"), SizeIs(1));
    EXPECT_FALSE(screen::shows("alert.png"));
    EXPECT_EQ(NSDefault::getGold(), gold);
    EXPECT_EQ(playInfo->week, week);
    EXPECT_EQ(storedInt(savekey::kHearts, 5), 5);
}
