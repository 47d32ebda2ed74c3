/*
 * Runs the picture downloader, the HTTP client and the profile sprites against a raw server that
 * gives prepared responses in turn and repeats the last one. Transfers and decoding happen on
 * worker threads, so a test waits for them to be idle, or settles, before it looks at what
 * arrived. Stalling the server holds a transfer open, which lets tests check time-outs, owners
 * that go away and quitting in the middle of one.
 */
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "backend/Pictures.h"
#include "engine/device/Device.h"
#include "io/Files.h"
#include "services/OnlineTest.h"
#include "services/download/Image2.h"
#include "services/download/PictureDownloader.h"
#include "services/facebook/FBConnector.h"
#include "services/net/HttpClient.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr Color kInk{10, 200, 30, 255};

class Downloads : public OnlineTest {
protected:
    Downloads() {
        // The picture's side of 50 is what the scales expected of profile sprites are reckoned
        // from.
        backend::writePng(Image(50, 50, kInk), pngFile);
        png = io::readFile(pngFile).value();
        server.answerWith({RawServer::response(png)});
    }

    static Ref<Sprite> profileOf(const std::string& user, int width = 33, int height = 33) {
        return FBConnector::get()->getProfileSprite(user, width, height);
    }

    // For each picture that has been dealt with, whether it came.
    std::vector<bool> fetch(const std::vector<std::string>& urls) {
        PictureDownloader downloader;
        downloader.fetch(urls);
        // The downloader must outlive the transfers, and its pictures are taken after the wait so
        // that none is still on its way.
        EXPECT_TRUE(workers::waitUntilIdle(kPatience));
        std::vector<bool> came;
        for (const auto& [index, texture] : downloader.takeArrived()) {
            // A failed picture also arrives, with no texture, so the indices run from 0 without a
            // gap.
            EXPECT_EQ(index, came.size());
            came.push_back(static_cast<bool>(texture));
        }
        EXPECT_TRUE(downloader.isIdle());
        return came;
    }

    std::string pngFile = writableFolder() + "picture.png";
    std::string png;
};

TEST_F(Downloads, OnlyDataWithASignatureReachesItsDecoder) {
    // Answers with a width of 1 for PNG and 2 for the other format, so the width shows which
    // signature was recognised, and 0 that nothing was decoded.
    struct Spy final : ImageDecoder {
        Image decode(std::string_view, ImageFormat format) const override {
            return {format == ImageFormat::Png ? 1 : 2, 1};
        }
    };
    device().images = std::make_unique<Spy>();
    // A signature alone is refused: at least one byte must follow it. The second case differs from
    // the first just in the signature's last byte.
    const std::vector<std::pair<std::string, int>> widths{{"\x89PNG\r\n\x1A\n.", 1},
                                                          {"\x89PNG\r\n\x1A\r.", 0},
                                                          {"\x89PNG\r\n\x1A\n", 0},
                                                          {"\xFF\xD8.", 2},
                                                          {"\xFF\xD8", 0},
                                                          {"GIF89a....", 0},
                                                          {"", 0}};
    Image2 image;
    for (const auto& [bytes, width] : widths) {
        EXPECT_EQ(image.initWithImageData(bytes), width > 0);
        // The same image is used throughout, so a refusal right after a success also shows that
        // the earlier picture is cleared.
        EXPECT_EQ(image.width, width);
    }
    // Raw pixels take four bytes each, so 2 × 1 needs eight, and these are seven.
    EXPECT_FALSE(image.initWithImageData("rgbaRGB", Image2::Format::Raw, 2, 1));
    ASSERT_TRUE(image.initWithImageData("rgbaRGBA", Image2::Format::Raw, 2, 1));
    EXPECT_EQ(image.at(1, 0), (Color{'R', 'G', 'B', 'A'}));
}

// Each costs only itself: the worker goes on with the next.
TEST_F(Downloads, ABrokenPictureOrAFailedTransferIsSkipped) {
    // Half a picture, an empty response, then the whole picture, which is repeated for the fourth
    // transfer.
    server.answerWith({RawServer::response(png.substr(0, png.size() / 2)), "", RawServer::response(png)});
    EXPECT_THAT(fetch(std::vector(4, server.url())), ElementsAre(false, false, true, true));
    EXPECT_THAT(server.requests().at(0).head, HasSubstr("User-Agent: libcurl-agent/1.0"));
    EXPECT_THAT(fetch({}), IsEmpty());
}

TEST_F(Downloads, EveryTurnOfTheWorkerLogsHowFarItHasCome) {
    const auto indicesLogged = [&] {
        EXPECT_TRUE(workers::waitUntilIdle(kPatience));
        std::vector<std::string> lines;
        for (const std::string& line : takeDiagnostics()) {
            if (line.starts_with("downloadIndex : ")) {
                // Skips the colon and the space after it, leaving the number.
                lines.push_back(line.substr(line.find(':') + 2));
            }
        }
        return lines;
    };
    server.answerWith({RawServer::response(png), "", RawServer::response(png)});
    PictureDownloader downloader;
    downloader.fetch(std::vector(3, server.url()));
    // The turn that finds nothing left is logged too.
    EXPECT_THAT(indicesLogged(), ElementsAre("0", "1", "2", "3"));
    // The indices go on from the first fetch: this picture is 3, and 4 is the turn that finds
    // nothing left.
    downloader.fetch({server.url()});
    EXPECT_THAT(indicesLogged(), ElementsAre("3", "4"));
}

// The game's thread only makes the textures, and the worker refuses what would be refused there.
TEST_F(Downloads, EachPictureIsDecodedAndFittedOnItsWorkerWithinTheDecodersBounds) {
    struct Case {
        PixelSize sent;
        PixelSize kept;  // Nothing when it is refused.
    };
    // The long side is brought to 50 and the other follows: 100 × 50 / 400 = 12.5 becomes 13, and
    // 1 × 50 / 400 is kept at 1 rather than vanishing. What already fits is not enlarged.
    const std::vector<Case> cases{{{Image::kMaxSide, Image::kMaxSide}, {50, 50}},
                                  {{Image::kMaxSide + 1, 1}, {}},
                                  {{400, 100}, {50, 13}},
                                  // Shrunk on one side only.
                                  {{400, 1}, {50, 1}},
                                  {{1, 400}, {1, 50}},
                                  {{20, 10}, {20, 10}}};
    std::vector<std::string> responses;
    for (const Case& c : cases) {
        ASSERT_TRUE(backend::writePng(Image(c.sent.width, c.sent.height, kInk), pngFile));
        responses.push_back(RawServer::response(io::readFile(pngFile).value()));
    }
    server.answerWith(responses);

    std::vector<std::thread::id> fittedOn;
    PictureDownloader downloader([&](PixelSize decoded) {
        // Runs on the worker without a lock; the test reads the list after the workers are idle.
        fittedOn.push_back(std::this_thread::get_id());
        return fittedWithin(decoded, {50, 50});
    });
    downloader.fetch(std::vector(cases.size(), server.url()));
    ASSERT_TRUE(workers::waitUntilIdle(kPatience));
    const std::vector<PictureDownloader::Picture> pictures = downloader.takeArrived();
    ASSERT_THAT(pictures, SizeIs(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Ref<Texture>& texture = pictures[i].texture;
        const PixelSize kept = texture ? PixelSize{texture->image().width, texture->image().height} : PixelSize{};
        EXPECT_EQ(kept, cases[i].kept) << cases[i].sent.width << " × " << cases[i].sent.height;
    }
    // Five calls for six pictures: the one beyond the largest side is refused before it is fitted.
    EXPECT_THAT(fittedOn, testing::AllOf(SizeIs(5), testing::Each(testing::Ne(std::this_thread::get_id()))));
}

// However many owners fetch at once, no more than one picture is held at its full size.
TEST_F(Downloads, PicturesAreDecodedOneAtATimeWhoeverFetchedThem) {
    // Counts the decodes under way and remembers the highest count. When another thread changes
    // that maximum first, the failed exchange reloads it and the loop compares again. The counters
    // are mutable because decode is const.
    struct Slow final : ImageDecoder {
        Image decode(std::string_view, ImageFormat) const override {
            const int decoding = ++now;
            int seen = most;
            while (seen < decoding && !most.compare_exchange_weak(seen, decoding)) {
            }
            // Long enough for another worker to enter meanwhile, if it could.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            --now;
            return {1, 1};
        }
        mutable std::atomic<int> now = 0;
        mutable std::atomic<int> most = 0;
    };
    // Shared with the device so that the test can still read the maximum afterwards.
    const auto decoder = std::make_shared<Slow>();
    device().images = decoder;
    std::vector<std::unique_ptr<PictureDownloader>> owners;
    for (int owner = 0; owner < 3; ++owner) {
        owners.push_back(std::make_unique<PictureDownloader>());
        owners.back()->fetch(std::vector(3, server.url()));
    }
    ASSERT_TRUE(workers::waitUntilIdle(kPatience));
    for (const auto& owner : owners) {
        EXPECT_THAT(owner->takeArrived(), SizeIs(3));
    }
    EXPECT_EQ(decoder->most, 1);
}

TEST_F(Downloads, OnlyHttpIsSpokenRedirectsIncluded) {
    RawServer other;
    other.answerWith({RawServer::response(png)});
    // Followed because it leads to HTTP again; this is the first of the two requests the other
    // server should count.
    server.answerWith({RawServer::redirect(other.url())});
    EXPECT_THAT(fetch({server.url()}), ElementsAre(true));

    // The file exists and holds a good picture, and the other two addresses lead to a listening
    // server, so it is the protocol that makes them fail. Each is tried directly and as the target
    // of a redirect.
    for (const std::string& url : {"file://" + pngFile, "ftp://" + other.host(), "gopher://" + other.host()}) {
        server.answerWith({RawServer::redirect(url)});
        EXPECT_THAT(fetch({url}), ElementsAre(false)) << url;
        EXPECT_THAT(fetch({server.url()}), ElementsAre(false)) << url;
    }
    // It serves in turn, so once this has been answered every earlier connection has been counted.
    EXPECT_THAT(fetch({other.url()}), ElementsAre(true));
    EXPECT_THAT(other.requests(), SizeIs(2));
}

TEST_F(Downloads, EndlessRedirectsAndHugeBodiesFail) {
    // The first response redirects to its own address for ever. The second begins with a good
    // picture but carries 8 << 20 bytes, 8 MiB, of padding behind it.
    for (const std::string& response :
         {RawServer::redirect(server.url()), RawServer::response(png + std::string(8 << 20, ' '))}) {
        server.answerWith({response});
        EXPECT_THAT(fetch({server.url(), server.url()}), ElementsAre(false, false));
    }
}

TEST_F(Downloads, AStalledTransferTimesOut) {
    // The code libcurl gives when an operation times out.
    constexpr int kTimedOut = 28;
    server.setStalled(true);
    HttpClient http({.timeout = std::chrono::milliseconds(50), .maxBodyBytes = png.size()});
    EXPECT_EQ(http.get(server.url()).code, kTimedOut);
}

// One that brings too little for a while fails then, long before its time is up.
TEST_F(Downloads, ATransferThatBringsTooLittleFailsAfterItsStall) {
    constexpr int kTimedOut = 28;
    server.setStalled(true);
    // Under 1024 bytes a second for one second is a stall. It ends with the same code as the
    // overall limit of 30 seconds, so the elapsed time has to tell the two apart.
    HttpClient http({.timeout = std::chrono::seconds(30),
                     .maxBodyBytes = png.size(),
                     .slowestBytesPerSecond = 1024,
                     .stall = std::chrono::seconds(1)});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(http.get(server.url()).code, kTimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(Downloads, LoopbackBypassesTheProxyThatOtherHostsGoThrough) {
    RawServer proxy;
    ::setenv("http_proxy", proxy.url().c_str(), 1);
    ::setenv("no_proxy", "intranet.example", 1);
    // The loopback address is not listed in no_proxy and is still reached directly. The other
    // host's request goes to the proxy, which gives it no picture.
    EXPECT_THAT(fetch({server.url(), "http://pictures.example/a"}), ElementsAre(true, false));
    ASSERT_THAT(proxy.requests(), SizeIs(1));
    // A proxy is sent the whole address in the request line, not just the path.
    EXPECT_EQ(proxy.requests()[0].path(), "http://pictures.example/a");
}

TEST_F(Downloads, AnOwnerThatGoesBreaksOffItsTransfer) {
    server.setStalled(true);
    {
        PictureDownloader downloader;
        downloader.fetch({server.url()});
        // Makes sure the transfer has begun, so that leaving the block interrupts one in progress
        // and not one still waiting to start.
        ASSERT_TRUE(server.waitForRequests(1));
        EXPECT_FALSE(downloader.isIdle());
    }
    // Shorter than the transfer's own time-out.
    EXPECT_TRUE(workers::waitUntilIdle(std::chrono::seconds(8)));
}

TEST_F(Downloads, AProfilePictureCoversItsPlaceholderAndIsFetchedOnlyOnce) {
    const Ref<Sprite> first = profileOf("a/../b?c #", 33, 25);
    EXPECT_EQ(first->picture(), "facebook_imageblank.png");
    settle();
    // The user's name is escaped as a single path segment: unescaped, its slashes, question mark
    // and hash would change which resource is asked for.
    EXPECT_EQ(server.requests().at(0).path(), "/a%2F..%2Fb%3Fc%20%23/picture?type=square");
    ASSERT_THAT(first->children(), SizeIs(1));
    const auto& picture = dynamic_cast<const Sprite&>(*first->children()[0]);
    EXPECT_EQ(picture.texture()->image().at(0, 0), kInk);
    EXPECT_EQ(picture.position(), (Vec2{first->size().width / 2, first->size().height / 2}));
    // The picture is 50 × 50, so these scales cover 66 × 50, twice the 33 × 25 asked for.
    EXPECT_EQ(picture.scaleXY(), (Vec2{1.32F, 1}));

    // Asks for 33 × 33, yet gets the texture and the scale already made for this user, as the
    // sprite itself and not as a child over a placeholder.
    const Ref<Sprite> second = profileOf("a/../b?c #");
    EXPECT_EQ(second->texture(), picture.texture());
    EXPECT_EQ(second->scaleXY(), picture.scaleXY());
    settle();
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(Downloads, ProfilePicturesAfterAFailedOneComeAtOnce) {
    server.answerWith({RawServer::response(png), "", RawServer::response(png)});
    // Lets all three be asked for before any answer can come.
    server.setStalled(true);
    std::vector<Ref<Sprite>> sprites{profileOf("1"), profileOf("2"), profileOf("3")};
    const auto shown = [&] {
        settle();
        std::string marks;
        for (const Ref<Sprite>& sprite : sprites) {
            marks += sprite->children().empty() ? '-' : 'x';
        }
        return marks;
    };
    server.setStalled(false);
    EXPECT_EQ(shown(), "x-x");
    // The failed second picture must not hold up later ones, and its placeholder stays bare.
    sprites.push_back(profileOf("4"));
    EXPECT_EQ(shown(), "x-xx");
}

TEST_F(Downloads, WithoutAWorkerThePlaceholderStaysUntilOneCanBeStarted) {
    const Ref<Sprite> sprite = [] {
        // Lasts until the lambda returns, so just the first request meets the shortage.
        const NoMoreThreads shortage;
        return profileOf("1");
    }();
    settle();
    EXPECT_THAT(takeErrors(), ElementsAre(testing::StartsWith("thread create error : ")));
    EXPECT_THAT(sprite->children(), IsEmpty());
    // The next request starts a worker, which also fetches the picture left waiting: the first
    // sprite gets its child.
    profileOf("2");
    settle();
    EXPECT_THAT(sprite->children(), SizeIs(1));
}

TEST_F(Downloads, QuittingEndsEveryTransferBeforeTheLibrariesGo) {
    // Runs in the death test's child process. Commands and a picture are pending against a stalled
    // server when it exits.
    const auto quitWhileStalled = [&] {
        // Registered before the workers' own handler, so it runs after it.
        std::atexit([] { std::fputs(workers::waitUntilIdle({}) ? "all ended" : "still working", stderr); });
        server.setStalled(true);
        send("getweek");
        // The first command must be under way, so that quitting has a running transfer to end.
        ASSERT_TRUE(server.waitForRequests(1));
        send("timestamp");
        profileOf("1");
        // std::exit does not destroy the fixture, so the child process clears its own folder.
        std::filesystem::remove_all(writableFolder());
        std::exit(EXIT_SUCCESS);
    };
    // Threads are already running here, so the child starts the test program afresh instead of
    // going on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code would be the same with a worker still busy; the text written to stderr at exit
    // is what tells.
    EXPECT_EXIT(quitWhileStalled(), testing::ExitedWithCode(EXIT_SUCCESS), "all ended");
}

}  // namespace
