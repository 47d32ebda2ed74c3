#include <cstdlib>

#include "backend/Pictures.h"
#include "desktop/VirtualDisplay.h"
#include "events/records/RecordStore.h"
#include "foundation/save/NSDefault.h"
#include "foundation/save/SaveData.h"
#include "io/Files.h"
#include "shell/hub/HubLayout.h"
#include "storage/Database.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace hublayout;
using namespace std::chrono_literals;

namespace {

constexpr Vec2 kWhileTyping{0, 177};
constexpr Vec2 kNameField{240, 83};
constexpr Vec2 kFlag{190, 50};
constexpr Vec2 kFirstFlagOfPicker{22, 310};
constexpr Vec2 kOk{394, 69};
constexpr Vec2 kLowerEdgeOfSelection{143, 15};
constexpr Vec2 kPauseButton{34, 285};
// No button of the hub is here, for the shot that comes too late.
constexpr Vec2 kRightTrigger{476, 270};
constexpr Rect kRightAimsPath{275, 90, 45, 200};
constexpr Color kDishPink{232, 133, 192};

// Nothing here is a stand-in: ./play, the Java machine, the server and the window are those that a player gets. The
// test sees pixels and files only. Its engine serves to read the save.
class FirstSession : public EngineTest {
protected:
    void signUp() {
        // The first run of ./play also has to ask the build system.
        await("miniconfig_ok.png", kOk, 600s);
        display_.click(kNameField);
        await("miniconfig_ok.png", kOk + kWhileTyping);
        display_.xdotool("type Ingrid");
        display_.xdotool("key Return");
        await("miniconfig_ok.png", kOk);
        display_.click(kFlag);
        require([this] { return !display_.shows("miniconfig_ok.png", kOk); }, "the flag picker");
        display_.click(kFirstFlagOfPicker);
        await("miniconfig_ok.png", kOk);
        display_.click(kOk);
    }

    void startClayShooting() {
        await("main_option.png", kOptionButton);
        await("main_start.png", kStartButton);
        display_.click(kStartButton);
        await("gameover_home.png", kHomeBySelection);
        for (std::string page = awaitPage(); page != "start_clay.png"; page = awaitPage()) {
            display_.click(kLowerEdgeOfSelection);
            // A click that came while the hub was still blocking touches is made again.
            std::ignore = eventually([&] { return !display_.shows(page, kPanel); }, 20s);
        }
        // The same place serves for the selection, the item shop and the tutorial.
        clickUntil(kStartButton, "ui_stop.png", kPauseButton);
    }

    // Blind shots would not do: each miss jams the guns, and no dishes come while they are jammed.
    void shootUntilGameOver() {
        const auto isOver = [this] {
            if (display_.shows(kDishPink, kRightAimsPath)) {
                display_.click(kRightTrigger);
            }
            return display_.shows("gameover_newgame.png", kRestartButton);
        };
        require(isOver, "the game-over screen", 600s);
    }

    void quit() {
        display_.xdotool("key --delay 50 Escape Escape");
        require([this] { return game_.status().has_value(); }, "the end of the game");
    }

    std::string awaitPage() {
        std::string page;
        const auto isInView = [&](const char* picture) {
            page = picture;
            return display_.shows(page, kPanel);
        };
        const std::array pages{"start_clay.png", "start_archery.png", "start_hurdle.png", "start_basketball.png"};
        require([&] { return std::ranges::any_of(pages, isInView); }, "a page of the selection");
        return page;
    }

    void await(const std::string& picture, Vec2 place, std::chrono::seconds patience = 120s) {
        require([&] { return display_.shows(picture, place); }, picture, patience);
    }

    void clickUntil(Vec2 target, const std::string& picture, Vec2 place) {
        const auto isThere = [&] {
            display_.click(target);
            return display_.shows(picture, place);
        };
        require(isThere, picture);
    }

    void require(const std::function<bool()>& condition, const std::string& what,
                 std::chrono::seconds patience = 120s) {
        bool met = false;
        const auto isSettled = [&] {
            const bool ended = game_.status().has_value();
            met = condition();
            return met || ended;
        };
        if (!eventually(isSettled, patience) || !met) {
            throw std::runtime_error("waited in vain for " + what + "\n" + contentOf("output") + contentOf("errors"));
        }
    }

    std::string contentOf(const std::string& file) const { return io::readFile(scratch_.path() + file).value_or(""); }

    void TearDown() override {
        if (const char* folder = std::getenv("ARVENDAL_SCREENSHOTS"); folder && HasFailure()) {
            backend::writePng(display_.snapshot(), std::string(folder) + "/first-session.png");
        }
    }

    TemporaryFolder scratch_;
    VirtualDisplay display_{scratch_.path()};
    Process game_{"cd '" + scratch_.path() + "'; unset WAYLAND_DISPLAY ARVENDAL_VERBOSE; DISPLAY=" + display_.name() +
                  " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy JAVA_TOOL_OPTIONS=-Xcheck:jni"
                  " exec '" SOURCE_DIRECTORY "/play' --data-dir '" +
                  writableFolder() + "' >output 2>errors"};
};

TEST_F(FirstSession, GoesFromPlayThroughARoundToAScoreInTheSaveAndOnTheServer) {
    signUp();
    startClayShooting();
    shootUntilGameOver();
    quit();

    EXPECT_EQ(game_.status(), 0);
    EXPECT_FALSE(game_.hasSurvivors());
    // The Java machine's warnings go to the one, and the game's errors to the other, after any word from the build.
    EXPECT_EQ(contentOf("output"), "");
    EXPECT_THAT(contentOf("errors"), testing::EndsWith("Picked up JAVA_TOOL_OPTIONS: -Xcheck:jni\n"));

    saveData->createJSON();
    EXPECT_EQ(NSDefault::getUserName(), "Ingrid");
    EXPECT_EQ(NSDefault::getCountry(), "ad");
    EXPECT_GT(AKSaveData.getMaxScore(), 0);
    server::Database database(writableFolder() + "server.db");
    EXPECT_EQ(database.integer("SELECT score FROM results JOIN accounts ON accounts.id = account "
                               "WHERE game = 'AK' AND nick = 'Ingrid' AND flag = 'ad'"),
              AKSaveData.getMaxScore());
}

}  // namespace
