#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "Table.h"
#include "backend/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "game/endurance/EnduranceTest.h"
#include "services/facebook/FBConnector.h"

namespace {

using Memory = EnduranceTest;

// In kilobytes. The server is in this process too, and counts against the game.
double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1000;
}

// In kilobytes: the pictures that the driver keeps are counted too.
double residentSet() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1000;
}

void compare(const std::string& what, std::size_t early, std::size_t late) {
    table::row(what + " after 50 rounds", std::to_string(late), std::to_string(early) + " after 5", "the same",
               late == early);
}

TEST_F(Memory, AfterFiftyRounds) {
    ASSERT_NO_FATAL_FAILURE(playRounds(5));
    const Census early = takeCensus();
    const double earlyHeap = heapInUse();
    ASSERT_NO_FATAL_FAILURE(playRounds(45));
    const Census late = takeCensus();
    const double growth = heapInUse() - earlyHeap;

    compare("Live nodes", early.nodes, late.nodes);
    compare("Live textures", early.textures, late.textures);
    table::row("Native heap after 50 rounds", table::text((earlyHeap + growth) / 1000) + " MB",
               table::text(growth) + " kB more than after 5", "≤ 1 MB more", growth <= 1000);
}

// Friends' pictures drawn in their places on a real window, as the friends panel asks for them.
class MemoryOfPictures : public GameTest {
protected:
    static constexpr int kFriends = 20;

    MemoryOfPictures() {
        JsonBox::Object pictures;
        for (const auto& [kind, side] : {std::pair{"ordinary", 50}, {"large", 4096}}) {
            servePicture(std::string(kind) + ".png", {side, side}, {90, 160, 220, 255});
            for (int i = 0; i < kFriends; ++i) {
                pictures[kind + std::to_string(i)] = std::string(kind) + ".png";
            }
        }
        server().setContent(JsonBox::Value(JsonBox::Object{{"profilePictures", pictures}}).toString());
    }

    // What the process holds once the pictures of twenty such friends are on the screen.
    struct Figures {
        double heap;
        double resident;
    };

    Figures show(const std::string& kind) {
        std::vector<FBSprite*> placeholders;
        for (int i = 0; i < kFriends; ++i) {
            auto* sprite = FBConnector::get()->getProfileSprite(kind + std::to_string(i), 33, 33);
            engine::Director::get().runningScene()->addChild(sprite, {20.0F + 22 * i, 100});
            placeholders.push_back(dynamic_cast<FBSprite*>(sprite));
        }
        EXPECT_TRUE(runUntilArrived([&] {
            return std::ranges::all_of(placeholders,
                                       [](const FBSprite* sprite) { return !sprite->children().empty(); });
        }));
        return drawn();
    }

    Figures drawn() {
        step();
        renderer_.render(engine::Director::get().picture());
        renderer_.present();
        return {heapInUse(), residentSet()};
    }

private:
    backend::Subsystem video_{SDL_INIT_VIDEO};
    backend::WindowHandle window_{SDL_CreateWindow("Arvendal benchmark", 0, 0, 960, 640, 0)};
    backend::SdlRenderer renderer_{*window_};
};

TEST_F(MemoryOfPictures, TwentyFriends) {
    openHub();
    const Figures bare = drawn();
    const Figures ordinary = show("ordinary");
    const Figures both = show("large");
    // As if the large ones had come in place of the ordinary ones.
    const auto report = [](const std::string& what, double without, double withOrdinary, double withBoth) {
        const double withLarge = without + withBoth - withOrdinary;
        table::row(what + " with twenty 4096-pixel friends' pictures", table::text(withLarge / 1000) + " MB",
                   table::text(withLarge / withOrdinary) + " × with twenty 50-pixel ones (" +
                       table::text(withOrdinary / 1000) + " MB)",
                   "≤ 1.1 ×", withLarge <= 1.1 * withOrdinary);
    };
    report("Native heap", bare.heap, ordinary.heap, both.heap);
    report("Resident set", bare.resident, ordinary.resident, both.resident);
}

}  // namespace
