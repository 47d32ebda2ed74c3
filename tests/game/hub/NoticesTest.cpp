/*
 * Checks what the hub lays over itself when the server has news for the player: an advertisement
 * that can be closed or visited, or an update that is struck off, declined or insisted on. Each
 * test shapes the server's answers before the hub opens, then compares what is on screen with the
 * requests the server received and the calls made to Java. HeldDecoder takes the place of the
 * device's decoder in one test, where it stops a worker in the middle of its job to show that the
 * menu does not wait for it.
 */
#include <atomic>
#include <memory>
#include <utility>

#include "engine/device/Device.h"
#include "game/hub/HubTest.h"
#include "results/promotion/HouseAd.h"
#include "services/Endpoints.h"
#include "services/net/Workers.h"
#include "shell/navigation/HubEntry.h"
#include "shell/options/Option.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kAdLink = "https://example.com/sample-ad";

// The game's decoder, but for pictures of one size, whose decoding waits until they are let go.
class HeldDecoder final : public ImageDecoder {
public:
    HeldDecoder(std::shared_ptr<const ImageDecoder> decoder, PixelSize held)
        : decoder_(std::move(decoder)), held_(held) {}

    // Runs on a worker while the test watches from outside. The flag goes up before the wait, so
    // the test can tell that decoding has been reached. Once letGo_ is true the wait returns at
    // once, so later pictures of the held size pass straight through.
    Image decode(std::string_view bytes, ImageFormat format) const override {
        if (decoder_->measure(bytes, format) == held_) {
            holding_ = true;
            letGo_.wait(false);
        }
        return decoder_->decode(bytes, format);
    }
    PixelSize measure(std::string_view bytes, ImageFormat format) const override {
        return decoder_->measure(bytes, format);
    }

    bool isHolding() const { return holding_; }
    // The value has to change before the waiters are notified; a thread woken while it is still
    // false would go back to sleep. Nothing sets it back, so the decoder can be let go only once.
    void letGo() {
        letGo_ = true;
        letGo_.notify_all();
    }

private:
    std::shared_ptr<const ImageDecoder> decoder_;
    PixelSize held_;
    // Mutable because decode is const, and atomic because a worker sets it while the test's thread
    // reads it.
    mutable std::atomic<bool> holding_ = false;
    std::atomic<bool> letGo_ = false;
};

class Notices : public HubTest {
protected:
    // Changes one member of the demonstration's advertisement.
    void openWithAd(
        const std::string& member = "unused", const std::function<JsonBox::Value()>& value = [] { return ""; }) {
        server().useDemoContent();
        // The server keeps this function for its answers, so the arguments are copied; references
        // would dangle once openWithAd has returned.
        server().tamper("getrequests", [=](JsonBox::Object& answer) {
            JsonBox::Array list = answer["list"].getArray();
            for (JsonBox::Value& request : list) {
                // The value comes from a function so that it is made only when an answer goes out.
                request["userdata"][member] = value();
            }
            // The list above is a copy, so without this line the changed members would be lost.
            answer["list"] = list;
        });
        openHub();
    }

    // The same list answers both requests; as an advertisement it has no picture.
    void openWithUpdate(int need, int version) {
        // The three update tests fit an installed version of 10: version 10 is already there,
        // version 11 with need 10 may be declined, and need 11 may not.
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
    // If this tap reached the ruby plus under the advertisement, a panel would start to leave and
    // touches would be blocked.
    tap(kRubyPlus);
    tap({470, 20});
    EXPECT_FALSE(isBlocked()) << "a panel is leaving";

    // The part of the button that lies on the picture.
    tap(screen::centreOf(*screen::sprite("cancel_down.png")) - Vec2{4, 4});
    step();
    EXPECT_FALSE(showsAd());
    // Closing must not count as a visit, although the tap lay on the picture as well.
    EXPECT_THAT(java().calls("otherApp"), IsEmpty());
    tapAndSettle("main_option.png");
    EXPECT_TRUE(isInView<Option>());
}

TEST_F(Notices, AnAdvertisementIsShrunkAsFarAsItsWholeCloseButtonNeedsAndClosesWithIt) {
    constexpr Color kInk{40, 120, 200, 255};
    constexpr Rect kScreen{0, 0, 480, 320};
    // Sizes are sent in pixels and shown in points, two pixels to a point. The button is centred
    // on a corner and sticks out by 18 points, so a centred picture may take 480 - 36 = 444 by 320
    // - 36 = 284. The reported one would be 500 by 350 points; 284 / 350 shrinks it to 405.7 by
    // 284.
    struct Case {
        std::string name;
        PixelSize sent;
        Size shown;
    };
    // The close button on the picture's corner is 36 points square.
    const std::vector<Case> cases{{"ordinary", {600, 400}, {300, 200}}, {"near-the-edge", {920, 400}, {444, 193}},
                                  {"screen", {960, 640}, {426, 284}},   {"reported", {1000, 700}, {405.7F, 284}},
                                  {"wide", {4096, 600}, {444, 65}},     {"huge", {4096, 4096}, {284, 284}}};
    JsonBox::Array ads;
    for (const Case& c : cases) {
        servePicture(c.name + ".png", c.sent, kInk);
        ads.push_back(JsonBox::Object{{"id", c.name}, {"picture", c.name + ".png"}, {"link", kAdLink}});
    }
    server().setContent(JsonBox::Value(JsonBox::Object{{"houseAds", ads}}).toString());
    openHub();

    for (const Case& c : cases) {
        // openHub has brought the first advertisement already; each further one takes another
        // entry into the hub, in the order of the list.
        if (!showsAd()) {
            enterHub(INIT_MODE::StartUp);
            ASSERT_TRUE(runUntilArrived(showsAd)) << c.name;
        }
        screenshot(std::string("hub-advertisement-") + c.name);
        const auto items = screen::all<SpriteMenuItem>();
        // Both the picture and the close button are menu items two levels below the advertisement;
        // the button is the one that is also an ImageMenuItem.
        const auto picture = std::ranges::find_if(items, [ad = screen::find<HouseAd>()](const MenuItem* item) {
            return item->parent()->parent() == ad && dynamic_cast<const ImageMenuItem*>(item) == nullptr;
        });
        ASSERT_NE(picture, items.end());
        const Rect drawn = screen::boundsOf(**picture);
        EXPECT_NEAR(drawn.width, c.shown.width, 0.5) << c.name;
        EXPECT_NEAR(drawn.height, c.shown.height, 0.5) << c.name;
        EXPECT_TRUE(kScreen.contains({drawn.x, drawn.y}) &&
                    kScreen.contains({drawn.x + drawn.width, drawn.y + drawn.height}))
            << c.name;
        EXPECT_EQ(pixelAt({240, 160}), kInk) << c.name;
        const auto* face = dynamic_cast<const Sprite*>((*picture)->children().front().get());
        // The texture itself has to be small, not just its drawing: the huge picture arrives with
        // 4096 rows but may keep no more than 284 points' worth.
        EXPECT_LE(face->texture()->image().height, std::lround(c.shown.height * kPixelsPerPoint)) << c.name;

        const Rect button = screen::boundsOf(*screen::sprite("cancel_down.png"));
        EXPECT_TRUE(kScreen.contains({button.x, button.y}) &&
                    kScreen.contains({button.x + button.width, button.y + button.height}))
            << c.name;
        tap(button.centre());
        step();
        EXPECT_FALSE(showsAd()) << c.name;
    }
    EXPECT_THAT(server().received("addcpievent"), IsEmpty());
    EXPECT_THAT(java().calls("otherApp"), IsEmpty());
}

// Its transfer gets 11 seconds, and so does the whole wait: a picture that came in time but is slow to decode keeps the
// menu away no longer, and is left out when it is ready at last.
TEST_F(Notices, TheMenuWaitsForTheAdvertisementsPictureNoLongerThanItsTransferMayTakeDecodingIncluded) {
    // The size is the mark by which the decoder knows the slow picture, so any other picture of
    // this size would be held as well.
    constexpr PixelSize kHeld{321, 123};
    const auto decoder = std::make_shared<HeldDecoder>(device().images, kHeld);
    device().images = decoder;
    servePicture("slow.png", kHeld, {40, 120, 200, 255});
    server().setContent(R"({"houseAds": [{"id": "slow", "picture": "slow.png", "link": "https://example.com/"}]})");
    NSDefault::setUserName(kPlayerName);
    launch();
    const bool held = runUntilArrived([&] { return decoder->isHolding(); });
    // To the frame.
    const bool menuCame =
        held && runUntil([] { return hub().loadDone(); }, static_cast<int>(std::lround(11 / kFrameTime)) + 1);
    // Before any assertion, so that none leaves the worker waiting.
    decoder->letGo();
    ASSERT_TRUE(held);
    ASSERT_TRUE(menuCame);

    // Only when the workers have finished does a missing advertisement prove that the late picture
    // was left out, and not merely still on its way.
    ASSERT_TRUE(workers::waitUntilIdle(std::chrono::seconds(10)));
    settle();
    EXPECT_FALSE(showsAd());
    tapAndSettle("main_option.png");
    EXPECT_TRUE(isInView<Option>());
}

TEST_F(Notices, AVisitIsReportedFirstAndOpensTheStoreEvenIfThatFails) {
    openWithAd();
    server().fail("addcpievent");
    // While answers are held back the report is under way and the store must stay closed; the
    // failure arrives only when they are released.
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
    // With no id there is nothing to report, and so no answer to wait for.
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
    // Declining leaves the request on the server's list, unlike an update that is already
    // installed.
    EXPECT_THAT(server().received("removerequest"), IsEmpty());
}

TEST_F(Notices, ANeededUpdateOnlyEverLeadsToTheStore) {
    openWithUpdate(11, 12);
    // The alert stays after OK, so the second turn taps the same one again and the calls go up by
    // one each time.
    for (std::size_t visits = 1; visits <= 2; ++visits) {
        ASSERT_TRUE(screen::reads(english("mustupdate")));
        tapText("OK");
        EXPECT_THAT(java().calls("showReview"), SizeIs(visits));
        EXPECT_THAT(screen::sprites("alert.png"), SizeIs(1));
    }
}

}  // namespace
