#include "fixture/GameTest.h"
#include "results/promotion/HouseAd.h"
#include "services/RawServer.h"

using JsonBox::Object;

using AdvertisementTransfer = GameTest;

// The host hangs up in place of the long time limit running out; either fails the transfer.
TEST_F(AdvertisementTransfer, ThatStallsAndThenFailsStillLetsTheMenuOpen) {
    RawServer host;
    host.answerWith({""});
    host.setStalled(true);
    server().tamper("getrequests", [url = host.url()](Object& answer) {
        answer["list"] = JsonBox::Array{Object{{"userdata", Object{{"image", url + "ad"}}}}};
    });
    NSDefault::setUserName(kPlayerName);
    launch();
    step(3);
    ASSERT_TRUE(host.waitForRequests(1));
    wait(1);
    EXPECT_FALSE(screen::shows("main_start.png"));

    host.setStalled(false);
    EXPECT_TRUE(runUntilArrived([] { return screen::shows("main_start.png"); }));
    EXPECT_EQ(screen::find<HouseAd>(), nullptr);
}
