#include <filesystem>

#include "desktop/VirtualDisplay.h"
#include "io/Files.h"
#include "support/TemporaryFolder.h"

namespace {

// Started from a launcher, the game has no terminal to show why it cannot start: the box says it, and stands alone,
// whether the failure comes before the game's window opens or after.
TEST(StartFailure, ShowsItsLineInABoxAloneAndEndsWhenThePlayerClosesIt) {
    const TemporaryFolder scratch;
    const VirtualDisplay display(scratch.path());
    ASSERT_TRUE(io::replaceFile(scratch.path() + "file", "a file, not a folder"));
    std::filesystem::create_directories(scratch.path() + "data/server.db");
    struct Case {
        const char* data;
        std::string line;
    };
    for (const Case& c : {Case{"file/below", "cannot write to the data folder file/below"},
                          Case{"data", "cannot start the game server: arvendal-server: cannot use the database " +
                                           scratch.path() + "data/server.db: unable to open database file"}}) {
        SCOPED_TRACE(c.data);
        std::filesystem::remove(scratch.path() + "title");
        Process game("cd '" + scratch.path() + "'; unset WAYLAND_DISPLAY SDL_VIDEODRIVER JAVA_TOOL_OPTIONS; DISPLAY=" +
                     display.name() + " exec '" SOURCE_DIRECTORY "/build/release/java' -Darvendal.data=" + c.data +
                     " -jar '" SOURCE_DIRECTORY "/build/release/arvendal-host.jar' >output 2>errors");

        // The box has no class and a title that xdotool cannot match, so it is taken as the one window beside the
        // root; the game's own window has a class.
        const std::string theBox = "search --maxdepth 1 --onlyvisible --classname '' ";
        Process seeker("cd '" + scratch.path() + "'; export DISPLAY=" + display.name() + "; until xdotool " + theBox +
                       "getwindowname %2 >title 2>/dev/null; do sleep 0.1; done");
        ASSERT_TRUE(eventually([&] { return seeker.status().has_value() || game.status().has_value(); }));
        EXPECT_EQ(io::readFile(scratch.path() + "title"), "Arvendal\n");
        ASSERT_FALSE(game.status().has_value());
        Process windows("DISPLAY=" + display.name() + " xdotool search --class arvendal");
        ASSERT_TRUE(eventually([&] { return windows.status().has_value(); }));
        EXPECT_EQ(windows.status(), 1) << "the game's window is still open";
        display.xdotool(theBox + "key --window %2 Return");

        ASSERT_TRUE(eventually([&] { return game.status().has_value(); }));
        EXPECT_EQ(game.status(), 1);
        EXPECT_EQ(io::readFile(scratch.path() + "output"), "");
        EXPECT_EQ(io::readFile(scratch.path() + "errors"), "arvendal: " + c.line + "\n");
    }
}

}  // namespace
