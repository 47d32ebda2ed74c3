#include <malloc.h>

#include "Table.h"
#include "game/endurance/EnduranceTest.h"

namespace {

using Memory = EnduranceTest;

// In kilobytes. The server is in this process too, and counts against the game.
double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1000;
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

}  // namespace
