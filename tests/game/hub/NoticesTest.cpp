#include "game/hub/HubTest.h"
#include "results/promotion/HouseAd.h"
#include "services/Endpoints.h"
#include "shell/options/Option.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kAdLink = "https://example.com/sample-ad";

class Notices : public HubTest {
protected:
    // Changes one member of the demonstration's advertisement.
    void openWithAd(
        const std::string& member = "unused", const std::function<JsonBox::Value()>& value = [] { return ""; }) {
        server().useDemoContent();
        server().tamper("getrequests", [=](JsonBox::Object& answer) {
            JsonBox::Array list = answer["list"].getArray();
            for (JsonBox::Value& request : list) {
                request["userdata"][member] = value();
            }
            answer["list"] = list;
        });
        openHub();
    }

    // The same list answers both requests; as an advertisement it has no picture.
    void openWithUpdate(int need, int version) {
        const JsonBox::Object notice{{"rid", 77}, {"userdata", JsonBox::Object{{"need", need}, {"version", version}}}};
        server().tamper("getrequests", [notice](JsonBox::Object& answer) { answer["list"] = JsonBox::Array{notice}; });
        openHub();
    }

    static bool showsAd() { return screen::find<HouseAd>() != nullptr; }
};

TEST_F(Notices, AnAdvertisementCoversTheHubUntilItIsClosed) {
    openWithAd();
    ASSERT_TRUE(showsAd());
    screenshot("hub-advertisement");
    tap(kRubyPlus);
    tap({470, 20});
    EXPECT_FALSE(isBlocked()) << "a panel is leaving";

    // The part of the button that lies on the picture.
    tap(screen::centreOf(*screen::sprite("cancel_down.png")) - Vec2{4, 4});
    step();
    EXPECT_FALSE(showsAd());
    EXPECT_THAT(java().calls("otherApp"), IsEmpty());
    tapAndSettle("main_option.png");
    EXPECT_TRUE(isInView<Option>());
}

TEST_F(Notices, AVisitIsReportedFirstAndOpensTheStoreEvenIfThatFails) {
    openWithAd();
    server().fail("addcpievent");
    server().setHolding(true);
    tap({240, 160});
    EXPECT_THAT(java().calls("otherApp"), IsEmpty());

    server().setHolding(false);
    step();
    EXPECT_THAT(server().received("addcpievent"),
                ElementsAre(JsonBox::Object{{"aid", "sample-ad"}, {"callback", kAdLink}}));
    EXPECT_EQ(java().lastCall("otherApp").text(0), kAdLink);
    EXPECT_FALSE(showsAd());
}

TEST_F(Notices, AnAdvertisementWithoutAnIdOpensTheStoreAtOnce) {
    openWithAd("aid");
    tap({240, 160});
    EXPECT_EQ(java().lastCall("otherApp").text(0), kAdLink);
    EXPECT_THAT(server().received("addcpievent"), IsEmpty());
    EXPECT_FALSE(showsAd());
}

TEST_F(Notices, APictureThatIsNoneStillLetsTheMenuOpen) {
    openWithAd("image", [] { return Endpoints::server() + "no-such-picture"; });
    EXPECT_FALSE(showsAd());
}

TEST_F(Notices, AnUpdateThatIsInstalledIsStruckOff) {
    openWithUpdate(5, 10);
    EXPECT_FALSE(screen::shows("alert.png"));
    EXPECT_THAT(server().received("removerequest"), ElementsAre(JsonBox::Object{{"rid", 77}}));
}

TEST_F(Notices, AnOptionalUpdateCanBeDeclined) {
    openWithUpdate(10, 11);
    EXPECT_TRUE(screen::reads(english("update")));
    screenshot("hub-update");
    tapText("NO");
    EXPECT_FALSE(screen::shows("alert.png"));
    EXPECT_THAT(server().received("removerequest"), IsEmpty());
}

TEST_F(Notices, ANeededUpdateOnlyEverLeadsToTheStore) {
    openWithUpdate(11, 12);
    for (std::size_t visits = 1; visits <= 2; ++visits) {
        ASSERT_TRUE(screen::reads(english("mustupdate")));
        tapText("OK");
        EXPECT_THAT(java().calls("showReview"), SizeIs(visits));
        EXPECT_THAT(screen::sprites("alert.png"), SizeIs(1));
    }
}

}  // namespace
