/*
 * Compares live nodes and textures after each event has been played once and then once more.
 */
#include "game/endurance/EnduranceTest.h"

using Endurance = EnduranceTest;

TEST_F(Endurance, LeavesNoNodeOrTextureBehindFromARoundOfAnyEvent) {
    // Fonts stay once they have been loaded.
    playRounds(4);
    const Census before = takeCensus();
    playRounds(4);
    const Census after = takeCensus();
    EXPECT_EQ(after.nodes, before.nodes);
    EXPECT_EQ(after.textures, before.textures);
}
