#include <csignal>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include "backend/Pictures.h"
#include "desktop/VirtualDisplay.h"
#include "io/Files.h"
#include "support/TemporaryFolder.h"

using engine::Color;

namespace {

// Many a laptop's screen. The box must fit it, whatever its line.
constexpr engine::PixelSize kScreen{1280, 800};
constexpr const char* kGameWindow = "^arvendal$";
constexpr const char* kBox = "^arvendal-failure$";
constexpr Color kNavy{0x1B, 0x2F, 0x4E};
constexpr Color kWhite{0xFF, 0xFF, 0xFF};
constexpr Color kSun{0xFF, 0xC9, 0x3C};
// Deeper than the widest box could show in one line.
constexpr std::size_t kDeepPath = 370;

// Started from a launcher, the game has no terminal to show why it cannot start: the box says it, on an X server as it
// comes, which may have no fonts but its built-in ones, as many a player's. Each start has a screen of its own, so that
// no key that one start left held reaches the next.
class StartFailure : public testing::Test {
protected:
    StartFailure() {
        EXPECT_TRUE(io::replaceFile(scratch_.path() + "file", "a file, not a folder"));
        std::filesystem::create_directories(scratch_.path() + "data/server.db");
        std::filesystem::create_directory(scratch_.path() + "taken");
    }
    ~StartFailure() override {
        if (lock_ >= 0) {
            close(lock_);
        }
    }

    // As a copy of the game that plays on the folder does.
    void lock(const std::string& folder) {
        lock_ = open((scratch_.path() + folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        ASSERT_EQ(fcntl(lock_, F_SETLK, &whole), 0);
    }

    void start(const std::string& name, const std::string& data, engine::PixelSize screen = kScreen) {
        game_.reset();
        display_.reset();
        folder_ = scratch_.path() + name + '/';
        std::filesystem::create_directory(folder_);
        display_.emplace(folder_, screen);
        game_.emplace(play(data, folder_));
    }

    // The class is the one that ./play gives the game's window. What the game says goes to files with that beginning.
    std::string play(const std::string& data, const std::string& said) const {
        return "cd '" + scratch_.path() +
               "'; unset WAYLAND_DISPLAY SDL_VIDEODRIVER JAVA_TOOL_OPTIONS; export SDL_VIDEO_X11_WMCLASS=arvendal"
               " SDL_AUDIODRIVER=dummy DISPLAY=" +
               display_->name() + "; exec '" SOURCE_DIRECTORY "/build/release/java' -Darvendal.data='" + data +
               "' -jar '" SOURCE_DIRECTORY "/build/release/arvendal-host.jar' >'" + said + "output' 2>'" + said +
               "errors'";
    }

    // Waits for the box itself, alone on the screen: the game's own window may open and close first.
    std::string awaitTheBox() {
        std::vector<std::string> boxes;
        const auto isAlone = [&] {
            boxes = display_->windows(kBox);
            return game_->status().has_value() || (boxes.size() == 1 && display_->windows(kGameWindow).empty());
        };
        if (!eventually(isAlone) || game_->status()) {
            throw std::runtime_error("waited in vain for the box alone\n" + contentOf("errors"));
        }
        return boxes.front();
    }

    // The box may not listen yet when a key first comes, so the key comes again until the copy that shows it has ended.
    void pressUntilTheEnd(const std::string& key, const std::string& box, Process& copy) {
        const auto hasEnded = [&] {
            std::ignore = display_->tryXdotool("key --window " + box + ' ' + key);
            return copy.status().has_value();
        };
        if (!eventually(hasEnded)) {
            throw std::runtime_error("the box did not close on " + key);
        }
    }

    bool boxShows(Color color, const VirtualDisplay::Placement& box) const {
        constexpr float kPointsPerPixel = 0.5F;
        return display_->shows(color, {box.x * kPointsPerPixel, (kScreen.height - box.y - box.height) * kPointsPerPixel,
                                       box.width * kPointsPerPixel, box.height * kPointsPerPixel});
    }

    void screenshot(const std::string& name) const {
        if (const char* folder = std::getenv("ARVENDAL_SCREENSHOTS")) {
            EXPECT_TRUE(backend::writePng(display_->snapshot(), std::string(folder) + '/' + name + ".png"));
        }
    }

    std::string contentOf(const std::string& file) const { return io::readFile(folder_ + file).value_or(""); }

    TemporaryFolder scratch_;
    std::string folder_;
    std::optional<VirtualDisplay> display_;
    std::optional<Process> game_;
    int lock_ = -1;
};

// Whether the failure comes before the game's window opens or after, the box stands alone. A deep path wraps, and a
// second copy of the game on a folder is told why it cannot start.
TEST_F(StartFailure, ShowsItsLineInABoxThatFitsTheScreenAndEndsWhenThePlayerClosesIt) {
    lock("taken");
    std::string deep = scratch_.path() + "file";
    while (deep.size() < kDeepPath) {
        deep += "/saved-games-" + std::to_string(deep.size());
    }
    struct Case {
        const char* name;
        std::string data;
        std::string line;
        const char* key;
    };
    for (const Case& c :
         {Case{"below-a-file", "file/below",
               "cannot write to the data folder file/below: a file stands where a folder should be", "Return"},
          Case{"server-database", "data",
               "cannot start the game server: cannot use the database " + scratch_.path() +
                   "data/server.db: unable to open database file",
               "Escape"},
          Case{"deep-path", deep,
               "cannot write to the data folder " + deep + ": a file stands where a folder should be", "space"},
          Case{"second-copy", "taken", "the game already runs on the data folder " + scratch_.path() + "taken",
               "KP_Enter"}}) {
        SCOPED_TRACE(c.name);
        start(c.name, c.data);
        const std::string box = awaitTheBox();
        const VirtualDisplay::Placement place = display_->placementOf(box);
        EXPECT_GE(place.x, 0);
        EXPECT_GE(place.y, 0);
        EXPECT_LE(place.x + place.width, kScreen.width);
        EXPECT_LE(place.y + place.height, kScreen.height);
        // Its panel, line and button are drawn once it shows; drawing may take a moment more.
        EXPECT_TRUE(
            eventually([&] { return boxShows(kNavy, place) && boxShows(kWhite, place) && boxShows(kSun, place); }));
        screenshot("start-failure-" + std::string(c.name));

        pressUntilTheEnd(c.key, box, *game_);
        EXPECT_EQ(game_->status(), 1);
        EXPECT_EQ(contentOf("output"), "");
        EXPECT_EQ(contentOf("errors"), "arvendal: " + c.line + "\n");
    }
}

// The box lives in the host's own process, and goes with it.
TEST_F(StartFailure, LeavesNothingBehindWhenTheHostIsKilledWhileItsBoxShows) {
    start("killed", "file/below");
    awaitTheBox();

    game_->signal(SIGKILL);
    ASSERT_TRUE(eventually([&] { return game_->status().has_value(); }));
    EXPECT_EQ(game_->status(), 128 + SIGKILL);
    EXPECT_FALSE(game_->hasSurvivors());
    EXPECT_TRUE(eventually([&] { return display_->windows(kBox).empty(); }));
}

// The second copy's box takes the keyboard's focus from the first copy's window, and where there is no window manager,
// nothing gives it back: the player's click on the first copy asks for it, and the first copy plays on.
TEST_F(StartFailure, LeavesTheFirstCopyToPlayOnWhenASecondCopysBoxIsClosed) {
    // The sign-up form's OK button, and its flag, which opens the flags to pick from.
    constexpr engine::Vec2 kOk{394, 69};
    constexpr engine::Vec2 kFlag{190, 50};
    start("first-copy", "shared", {960, 640});
    ASSERT_TRUE(eventually([&] { return display_->shows("miniconfig_ok.png", kOk) || game_->status(); }));
    ASSERT_FALSE(game_->status()) << contentOf("errors");

    const std::string second = scratch_.path() + "second-";
    Process secondCopy(play("shared", second));
    std::vector<std::string> boxes;
    ASSERT_TRUE(eventually([&] { return (boxes = display_->windows(kBox)).size() == 1 || secondCopy.status(); }));
    ASSERT_EQ(boxes.size(), 1U) << io::readFile(second + "errors").value_or("");
    pressUntilTheEnd("Return", boxes.front(), secondCopy);
    EXPECT_EQ(secondCopy.status(), 1);
    EXPECT_EQ(io::readFile(second + "errors"),
              "arvendal: the game already runs on the data folder " + scratch_.path() + "shared\n");

    const auto picksAFlag = [&] {
        display_->click(kFlag);
        return !display_->shows("miniconfig_ok.png", kOk) || game_->status();
    };
    EXPECT_TRUE(eventually(picksAFlag));
    EXPECT_FALSE(game_->status()) << contentOf("errors");
}

}  // namespace
