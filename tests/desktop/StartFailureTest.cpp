#include "desktop/VirtualDisplay.h"
#include "io/Files.h"
#include "support/TemporaryFolder.h"

namespace {

// Started from a launcher, the game has no terminal to show why it cannot start.
TEST(StartFailure, ShowsItsLineInABoxAndEndsWhenThePlayerClosesIt) {
    const TemporaryFolder scratch;
    const VirtualDisplay display(scratch.path());
    ASSERT_TRUE(io::replaceFile(scratch.path() + "data", "a file, not a folder"));
    Process game("cd '" + scratch.path() + "'; unset WAYLAND_DISPLAY SDL_VIDEODRIVER JAVA_TOOL_OPTIONS; DISPLAY=" +
                 display.name() + " exec '" SOURCE_DIRECTORY "/build/release/java' -Darvendal.data=data/below -jar '" +
                 SOURCE_DIRECTORY "/build/release/arvendal-host.jar' >output 2>errors");

    // The box has no class and a title that xdotool cannot match, so it is taken as the one window beside the root.
    const std::string theBox = "search --maxdepth 1 --onlyvisible --classname '' ";
    Process seeker("cd '" + scratch.path() + "'; export DISPLAY=" + display.name() + "; until xdotool " + theBox +
                   "getwindowname %2 >title 2>/dev/null; do sleep 0.1; done");
    ASSERT_TRUE(eventually([&] { return seeker.status().has_value() || game.status().has_value(); }));
    EXPECT_EQ(io::readFile(scratch.path() + "title"), "Arvendal\n");
    ASSERT_FALSE(game.status().has_value());
    display.xdotool(theBox + "key --window %2 Return");

    ASSERT_TRUE(eventually([&] { return game.status().has_value(); }));
    EXPECT_EQ(game.status(), 1);
    EXPECT_EQ(io::readFile(scratch.path() + "output"), "");
    EXPECT_EQ(io::readFile(scratch.path() + "errors"), "arvendal: cannot write to the data folder data/below\n");
}

}  // namespace
