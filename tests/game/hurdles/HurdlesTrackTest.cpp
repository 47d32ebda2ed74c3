/*
 * Builds hurdle tracks from fixed seeds and compares their segments and hurdles with known
 * figures, then tests the pattern maker and the line geometry without a track. The track tests
 * share one path: the combo, speed level and fever step are set where they matter, then the
 * generator is seeded and the layer shown, which makes the first screen. Further screens come from
 * explicit createObstacle calls.
 */
#include <cstdlib>

#include "events/hurdles/HWGameInformation.h"
#include "events/hurdles/rules/SegmentUtil.h"
#include "events/hurdles/track/FirstHurdleMapLayer.h"
#include "events/hurdles/track/HurdlePatterns.h"
#include "events/records/PlayRecords.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::Field;

class HurdlesTrack : public EngineTest {
protected:
    // With its first screen made.
    HurdleMapLayer& trackFor(long seed) {
        // The 48-bit generator keeps one state for the whole process, so a draw between this line
        // and the making of the track would shift everything after it.
        srand48(seed);
        auto* map = create<FirstHurdleMapLayer>();
        map->setInformation(info);
        return *show(map);
    }

    HWGameInformation info;
};

// The figures were worked out apart from the game, from the same seeds. One draw more, or out of turn, changes them
// all.
TEST_F(HurdlesTrack, IsDecidedByTheSeedTheComboAndTheFever) {
    struct Case {
        long seed;
        int combo, speedLevel, feverStep;
        std::size_t segments;
        int lastX, lastTop, hurdles, checksum;
    };
    for (const Case& c :
         {Case{1, 0, 0, 1, 259, 334598, 71, 677, 115615216}, Case{2, 12, 0, 1, 246, 371430, 69, 1174, 215899307},
          Case{3, 25, 13, 1, 245, 400929, 920, 942, 185513442}, Case{4, 25, 13, 6, 299, 170071, 1061, 118, 8907999}}) {
        SCOPED_TRACE(c.seed);
        hwplay->combo = c.combo;
        hwplay->speedLevel = c.speedLevel;
        info.feverStep = c.feverStep;
        HurdleMapLayer& map = trackFor(c.seed);
        // Starts at 1 because trackFor has made the first screen, so 199 calls follow. With an
        // argument this small each of them must succeed, whereas the run-up test expects 1 to be
        // refused right after the first screen.
        for (int screen = 1; screen < 200; ++screen) {
            ASSERT_TRUE(map.createObstacle(1e-4F));
        }

        int hurdles = 0;
        int checksum = 0;
        for (const Ref<Obstacle>& segment : map.segments()) {
            for (const Hurdle& hurdle : segment->hurdles) {
                ++hurdles;
                // A hurdle moved by 30 changes the sum by 30, but the order of the hurdles leaves
                // no mark on it.
                checksum += hurdle.x + hurdle.type;
            }
        }
        EXPECT_EQ(map.segments().size(), c.segments);
        EXPECT_EQ(map.segments().back()->x, c.lastX);
        EXPECT_EQ(map.segments().back()->top, c.lastTop);
        EXPECT_EQ(hurdles, c.hurdles);
        EXPECT_EQ(checksum, c.checksum);
    }
}

TEST_F(HurdlesTrack, OffersALevelRunUpAtTheStartAndAfterAFall) {
    for (long seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        HurdleMapLayer& map = trackFor(seed);
        const Obstacle& first = *map.segments().front();
        EXPECT_EQ(std::tuple(first.x, first.length, first.top), std::tuple(0, 10, 120));
        EXPECT_FALSE(map.createObstacle(1)) << "the next screen is not in reach yet";

        // Read before regenerate, which puts the revival segment at the back. That segment has to
        // keep this height, while the first one starts at 120.
        const int lastTop = map.segments().back()->top;
        map.regenerate();
        const Obstacle& revival = *map.segments().back();
        EXPECT_EQ(std::tuple(revival.x, revival.length, revival.top), std::tuple(map.revivalPoint(), 10, lastTop));
    }
}

TEST_F(HurdlesTrack, BreaksAPatternOffAtTheClearEndOfItsSegment) {
    const auto at = [](int x) { return Field(&Hurdle::x, x); };
    Obstacle segment;
    segment.length = 7;
    EXPECT_FALSE(HurdlePatterns(segment, Hurdle::kHigh).createHurdlePattern(HurdlePatterns::Pattern::Fence));
    // The hurdle set before the break stays in the segment although the call returns false. The
    // exchange empties the list, so the second pattern is judged by its own hurdles alone.
    EXPECT_THAT(std::exchange(segment.hurdles, {}), ElementsAre(at(350)));

    EXPECT_FALSE(
        HurdlePatterns(segment, Hurdle::kHigh).createHurdlePattern(HurdlePatterns::Pattern::ShrinkingClusters));
    EXPECT_THAT(segment.hurdles, ElementsAre(at(350), at(380), at(410), at(440)));
}

TEST(SegmentGeometry, FindsWhereTheFeetMeetASurface) {
    struct Case {
        const char* what;
        Vec2 from, to;
        bool meets;
    };
    // The surface runs from x 0 to 100 at height 0, and touching it counts. The first step crosses
    // it at x 43 and meets it; the last crosses height 0 at x -4, before the surface begins, and
    // misses.
    for (const Case& c : {Case{"crossing", {40, 5}, {46, -5}, true}, Case{"running along", {40, 0}, {46, 0}, true},
                          Case{"stepping off", {98, 0}, {104, 0}, true}, Case{"leaving it", {40, 0}, {46, 5}, true},
                          Case{"beyond its end", {101, 0}, {107, 0}, false}, Case{"above", {40, 1}, {46, 1}, false},
                          Case{"just short", {-7, 5}, {-1, -5}, false}}) {
        EXPECT_EQ(SegmentUtil::isIntersect({0, 0}, {100, 0}, c.from, c.to), c.meets) << c.what;
    }
    EXPECT_FALSE(SegmentUtil::isLeft({0, 0}, {1, 0}, {0, 0.5F}));
    EXPECT_FALSE(SegmentUtil::isOnSegment({10, 0}, {0, 0}, {5, 0}));
    EXPECT_TRUE(SegmentUtil::isOnSegment({0, 0}, {0, 10}, {0, 50}));
}
