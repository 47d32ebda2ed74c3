#include <algorithm>

#include "engine/ui/MenuItem.h"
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

// It is decoded and fitted to the screen on its worker while the hub goes on loading.
TEST_F(AdvertisementTransfer, ThatArrivesIsShownNoLargerThanTheScreenLeavesIt) {
    servePicture("ad.png", {1000, 700}, {40, 120, 200, 255});
    server().setContent(R"({"houseAds": [{"id": "ad", "picture": "ad.png", "link": "https://example.com/"}]})");
    NSDefault::setUserName(kPlayerName);
    launch();
    ASSERT_TRUE(runUntilArrived([] { return screen::find<HouseAd>() != nullptr; }));
    step();
    const auto items = screen::all<engine::SpriteMenuItem>();
    const auto item = std::ranges::find_if(items, [ad = screen::find<HouseAd>()](const engine::MenuItem* candidate) {
        return candidate->parent()->parent() == ad && dynamic_cast<const engine::ImageMenuItem*>(candidate) == nullptr;
    });
    ASSERT_NE(item, items.end());
    const auto& face = dynamic_cast<const engine::Sprite&>(*(*item)->children().front());
    // The 284 points that the screen leaves it, two pixels each.
    EXPECT_EQ(face.texture()->image().height, 568);
}
