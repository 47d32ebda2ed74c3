/*
 * Advances one pace object frame by frame through a table of steps and checks its values at each.
 */
#include <gtest/gtest.h>

#include "events/clay/FeverPace.h"

namespace {

TEST(ClayFeverPace, HardensStepByStepUpToItsLimits) {
    struct Case {
        int step;
        float speed, minTerm, crossfireMaxTerm, aimShare, penaltyFactor;
    };
    FeverPace pace;
    int frames = 0;
    int crossfireOpenings = 0;
    // The cases must be in ascending order, as the pace only moves forward. Speed grows by 18 a
    // step up to 320: step 5 gives 158 + 4 * 18 = 230.
    for (const Case& c :
         {Case{1, 158, 0.6F, 3.2F, 1, 1}, Case{5, 230, 0.6F, 3.2F, 1, 1}, Case{7, 266, 0.6F, 3.2F, 0.96F, 1},
          Case{8, 284, 0.6F, 1.6F, 0.94F, 1}, Case{10, 320, 0.55F, 1.5F, 0.9F, 1}, Case{11, 320, 0.5F, 0.7F, 0.88F, 1},
          Case{14, 320, 0.35F, 0.55F, 0.82F, 1}, Case{15, 320, 0.3F, 0.5F, 0.8F, 1.5F},
          Case{40, 320, 0.3F, 0.5F, 0.6F, 1.5F}}) {
        SCOPED_TRACE(c.step);
        // A step lasts 135 frames and is checked two frames in, so step 5 is read after 542 calls.
        for (; frames < (c.step - 1) * 135 + 2; ++frames) {
            crossfireOpenings += pace.advance() ? 1 : 0;
        }
        // The opening is reported once, by step 7, and not again.
        EXPECT_EQ(crossfireOpenings, c.step >= 7 ? 1 : 0);
        EXPECT_FLOAT_EQ(pace.speed(), c.speed);
        EXPECT_FLOAT_EQ(pace.terms().min, c.minTerm);
        EXPECT_FLOAT_EQ(pace.crossfireTerms().max, c.crossfireMaxTerm);
        EXPECT_FLOAT_EQ(pace.aimShare(), c.aimShare);
        EXPECT_FLOAT_EQ(pace.penaltyFactor(), c.penaltyFactor);
    }
}

}  // namespace
