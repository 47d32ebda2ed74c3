// The game as ./play starts it, with its Java machine, its server and its window, watched from outside.

#include <csignal>
#include <cstdio>
#include <thread>

#include "Table.h"
#include "foundation/save/NSDefault.h"
#include "io/Files.h"
#include "probes/FrameProbe.h"
#include "support/EngineTest.h"

using namespace std::chrono_literals;

namespace {

// A command that runs with the frame probe in it until this goes.
class Watched final {
public:
    explicit Watched(const std::string& command)
        : output_(popen(("cd '" BUILD_DIRECTORY "'; LD_PRELOAD=$PWD/libframe-probe.so exec " + command).c_str(), "r"),
                  pclose) {
        first_ = nextFrame();
    }
    ~Watched() { kill(first_.process, SIGTERM); }

    Seconds timeToFirstFrame() const { return first_.shown - started_; }
    Seconds timeToNextFrame() { return nextFrame().shown - started_; }

    ShownFrame nextFrame() {
        ShownFrame frame;
        if (std::fread(&frame, sizeof frame, 1, output_.get()) != 1) {
            throw std::runtime_error("the process ended early");
        }
        return frame;
    }

    Seconds processorTime() const {
        clockid_t clock{};
        clock_getcpuclockid(first_.process, &clock);
        return timeOn(clock);
    }

    Seconds gameThreadTime() const {
        const std::string path = "/proc/" + std::to_string(first_.thread) + "/schedstat";
        return std::chrono::nanoseconds(std::stoll(io::readFile(path).value()));
    }

    void hideWindow() const {
        const std::string command =
            "xdotool search --all --pid " + std::to_string(first_.process) + " --class arvendal windowunmap";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

private:
    Clock::time_point started_ = Clock::now();
    std::unique_ptr<FILE, int (*)(FILE*)> output_;
    ShownFrame first_;
};

class Process : public EngineTest {
protected:
    // A known player starts in the hub, which takes longer than the first run's form.
    Process() { NSDefault::setUserName("Tester"); }

    Watched play() { return Watched("'" SOURCE_DIRECTORY "/play' --data-dir '" + writableFolder() + "'"); }
};

TEST_F(Process, Start) {
    std::vector<Seconds> ours;
    std::vector<Seconds> hub;
    std::vector<Seconds> bare;
    for (int turn = 0; turn < 11; ++turn) {
        {
            Watched game = play();
            ours.push_back(game.timeToFirstFrame());
            hub.push_back(game.timeToNextFrame());
        }
        bare.push_back(Watched("./java -Xrs -XX:+UseSerialGC -XX:TieredStopAtLevel=1 -XX:-UsePerfData "
                               "-Djava.library.path=. -cp bench/bare-java.jar BareWindow")
                           .timeToFirstFrame());
    }
    table::against("From `./play` to the first frame", median(ours), "bare Java window", median(bare), 2);
    table::note("From `./play` to the second, which shows the hub", table::text(median(hub)),
                table::text(median(hub) / median(bare)) + " × the same");
}

TEST_F(Process, PaceAndRest) {
    constexpr int kFramesToSettle = 180;
    constexpr int kFrames = 600;
    Watched game = play();
    ShownFrame last;
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        last = game.nextFrame();
    }
    const ShownFrame first = last;
    Seconds working{};
    for (int frame = 0; frame < kFrames; ++frame) {
        const ShownFrame next = game.nextFrame();
        working += next.threadTimeBefore - std::exchange(last, next).threadTimeAfter;
    }
    const double rate = kFrames / Seconds(last.shown - first.shown).count();
    const double percentOff = std::abs(rate / 60 - 1) * 100;
    table::row("Frames a second", table::text(rate), table::text(percentOff) + " % off 60", "≤ 1 %", percentOff <= 1);
    table::shareOfFrame("Game thread awake per frame, the driver's presenting aside", working / kFrames, 5);

    game.hideWindow();
    std::this_thread::sleep_for(1s);
    const Seconds threadBefore = game.gameThreadTime();
    const Seconds processBefore = game.processorTime();
    std::this_thread::sleep_for(5s);
    const Seconds thread = game.gameThreadTime() - threadBefore;
    const Seconds process = game.processorTime() - processBefore;
    table::row("Game thread in 5 s of background", table::text(thread), "", "none", thread == 0s);
    table::note("Whole process in 5 s of background", table::text(process),
                table::text(100 * process / 5s) + " % of a core");
}

}  // namespace
