#include "base/ScratchFolder.h"
#include "server/ServiceFixture.h"
#include "support/FullDisk.h"

namespace {

using ServerOnAFullDisk = ServiceFixture;

TEST_F(ServerOnAFullDisk, FailsRequestsOrIfAskedGoesOnInMemoryAndLeavesItsFileWhole) {
    const ScratchFolder folder;
    const std::string file = folder / "db";
    start({.database = file});
    ann_.play(700);
    {
        const FullDisk disk(0);
        EXPECT_TRUE(ann_.play(800).isNull());
    }
    start({.database = file, .memoryFallback = true});
    {
        const FullDisk disk(0);
        ann_.play(900);
        EXPECT_EQ(rowsOf(ann_.records()), "1 *Ann 900");

        start({.database = file, .memoryFallback = true});
        bob_.play(500);
        EXPECT_EQ(rowsOf(ann_.records()), "1 *Ann 700, 2 Bob 500");
    }
    start({.database = file});
    EXPECT_EQ(rowsOf(ann_.records()), "1 *Ann 700");
}

}  // namespace
