#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "backend/Pictures.h"
#include "desktop/VirtualDisplay.h"
#include "foundation/save/NSDefault.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "io/Files.h"
#include "shell/hub/HubLayout.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

using namespace engine;
using namespace hublayout;
using testing::HasSubstr;

namespace {

constexpr Vec2 kMiddle{240, 160};
constexpr Vec2 kAlertButton{240, 85};
// Where the options panel, once in, has its music switch.
constexpr Vec2 kMusicSwitch{223, 132};
constexpr Rect kScreen{0, 0, 480, 320};
// The box's buttons.
constexpr Color kSun{0xFF, 0xC9, 0x3C};
constexpr Color kSky{0x5B, 0xC0, 0xF0};
constexpr const char* kGameWindow = "^arvendal$";
constexpr const char* kBox = "^arvendal-failure$";

// The game as a player has it, on a disk that fills while it runs: its own files can grow no more, while its server,
// started before, still has room. What it says goes through a pipe, which a full disk does not stop.
class UnsavedProgress : public EngineTest {
protected:
    UnsavedProgress() {
        NSDefault::setUserName("Ingrid");
        NSDefault::setCountry("se");
    }

    // Plays until the music is switched off on a full disk and the player has seen the alert, then quits with the back
    // key, pressed twice.
    void switchOffTheMusicAndQuit() {
        game_.emplace("cd '" + scratch_.path() +
                      "'; unset WAYLAND_DISPLAY SDL_VIDEODRIVER JAVA_TOOL_OPTIONS ARVENDAL_VERBOSE; mkfifo said; cat "
                      "said >errors &"
                      " export SDL_VIDEO_X11_WMCLASS=arvendal SDL_AUDIODRIVER=dummy DISPLAY=" +
                      display_.name() + "; exec '" SOURCE_DIRECTORY "/build/release/java' -Darvendal.data='" +
                      writableFolder() +
                      "' -jar '" SOURCE_DIRECTORY "/build/release/arvendal-host.jar' >/dev/null 2>said");
        await("main_option.png", kOptionButton);
        disk_.emplace(0, game_->id());
        // Opening the options is a change to save, and the music switch another, which does not tell again.
        display_.click(kOptionButton);
        await("alert.png", kMiddle);
        clickUntil(kAlertButton, "option_back.png", kPanel);
        clickUntil(kMusicSwitch, "sound_off.png", kMusicSwitch);
        display_.xdotool("key --delay 50 Escape Escape");
    }

    std::string awaitTheBox() {
        std::vector<std::string> boxes;
        require([&] { return (boxes = display_.windows(kBox)).size() == 1 && display_.windows(kGameWindow).empty(); },
                "the box alone");
        // Its line and buttons are drawn once it shows; drawing may take a moment more.
        require([&] { return display_.shows(kSun, kScreen); }, "the buttons");
        if (const char* folder = std::getenv("ARVENDAL_SCREENSHOTS")) {
            std::ignore = backend::writePng(display_.snapshot(), std::string(folder) + "/unsaved-progress-box.png");
        }
        return boxes.front();
    }

    // The box's second button lies to the right of its sunny first one, on the same row.
    void clickTheSecondButton() {
        const Image seen = display_.snapshot();
        const auto is = [&](Color color, int x, int y) {
            const Color pixel = seen.at(x, y);
            return pixel.r == color.r && pixel.g == color.g && pixel.b == color.b;
        };
        int top = seen.height;
        int bottom = -1;
        int right = -1;
        for (int y = 0; y < seen.height; ++y) {
            for (int x = 0; x < seen.width; ++x) {
                if (is(kSun, x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_GE(bottom, 0) << "no first button";
        const int row = (top + bottom) / 2;
        int start = right + 1;
        while (start < seen.width && !is(kSky, start, row)) {
            ++start;
        }
        int end = start;
        while (end < seen.width && is(kSky, end, row)) {
            ++end;
        }
        ASSERT_LT(start, seen.width) << "no second button";
        display_.xdotool("mousemove " + std::to_string((start + end) / 2) + ' ' + std::to_string(row) + " click 1");
    }

    void pressUntilTheEnd(const std::string& key, const std::string& box) {
        require(
            [&] {
                std::ignore = display_.tryXdotool("key --window " + box + ' ' + key);
                return false;
            },
            "the end of the game");
    }

    void awaitTheEnd() {
        require([] { return false; }, "the end of the game");
    }

    void await(const std::string& picture, Vec2 place) {
        require([&] { return display_.shows(picture, place); }, picture);
    }

    void clickUntil(Vec2 target, const std::string& picture, Vec2 place) {
        require(
            [&] {
                display_.click(target);
                return display_.shows(picture, place);
            },
            picture);
    }

    // Throws once the game has ended, whether or not the condition holds then.
    void require(const std::function<bool()>& condition, const std::string& what) {
        bool met = false;
        const bool settled = eventually([&] { return (met = condition()) || game_->status().has_value(); });
        if (!settled || (!met && !game_->status())) {
            throw std::runtime_error("waited in vain for " + what + "\n" + contentOf("errors"));
        }
    }

    static int storedMusic() {
        SaveData store;
        store.createJSON();
        return store.getValue(savekey::kMusic, 1);
    }

    void TearDown() override {
        if (const char* folder = std::getenv("ARVENDAL_SCREENSHOTS"); folder && HasFailure()) {
            std::ignore =
                backend::writePng(display_.snapshot(), std::string(folder) + "/unsaved-progress-on-the-desktop.png");
        }
    }

    std::string contentOf(const std::string& file) const { return io::readFile(scratch_.path() + file).value_or(""); }

    TemporaryFolder scratch_;
    VirtualDisplay display_{scratch_.path()};
    std::optional<Process> game_;
    std::optional<FullDisk> disk_;
};

TEST_F(UnsavedProgress, IsWrittenAsTheGameEndsOnceThePlayerHasFreedRoomAndAskedToTryAgain) {
    switchOffTheMusicAndQuit();
    const std::string box = awaitTheBox();
    EXPECT_EQ(storedMusic(), 1);

    disk_.reset();
    pressUntilTheEnd("Return", box);
    EXPECT_EQ(game_->status(), 0) << contentOf("errors");
    EXPECT_EQ(storedMusic(), 0);
}

// The back key quits the game when pressed twice, and a third press by habit must not throw the progress away.
TEST_F(UnsavedProgress, IsLostOnlyWhenThePlayerQuitsAnywayAndThenTheGameEndsAsAFailure) {
    switchOffTheMusicAndQuit();
    display_.xdotool("key --window " + awaitTheBox() + " Escape");
    // Had it quit, it would have ended by then.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_FALSE(game_->status().has_value());
    std::ignore = awaitTheBox();

    clickTheSecondButton();
    awaitTheEnd();
    EXPECT_EQ(game_->status(), 1);
    ASSERT_TRUE(eventually([&] { return !game_->hasSurvivors(); }));
    EXPECT_EQ(storedMusic(), 1);
    const std::string errors = contentOf("errors");
    EXPECT_THAT(errors, HasSubstr("file failure: " + writableFolder() + "RVDATA: File too large\n"));
    EXPECT_THAT(errors, HasSubstr("The disk is full. Your progress could not be saved in " +
                                  writableFolder().substr(0, writableFolder().size() - 1) + "."));
}

}  // namespace
