/*
 * Plays archery through touches and frames and reads the outcome back from the sprites and labels
 * on screen. startRound has to come first; drawBow and shoot then work on the bow, and shoot
 * returns once the bow can be drawn again. A failed wait ends only the helper, so the calling test
 * goes on.
 */
#include "game/archery/ArcheryTest.h"

#include "engine/scene/ProgressBar.h"

using namespace engine;

namespace {

float percentageOf(std::string_view picture) {
    return dynamic_cast<ProgressBar&>(*screen::sprite(picture)).percentage();
}

}  // namespace

void ArcheryTest::startRound(const std::vector<std::string>& items, long seed) {
    enterRound(gamecode::kArchery, items, seed);
    ASSERT_TRUE(runUntil([] { return !screen::shows("ready.png") && !screen::shows("go.png"); }));
}

void ArcheryTest::drawBow() {
    press({240, 130});
    // A pull that stops at 100 shoots nothing, so this goes one point further before the finger
    // moves to the pad.
    moveTo({240, 99});
    moveTo(archery::kPad);
}

void ArcheryTest::shoot(const std::vector<int>& points) {
    ArcheryPlayer player(*this, points);
    ASSERT_TRUE(runUntil(
        [&] {
            player.act();
            return player.arrowsShot() == points.size();
        },
        600 * static_cast<int>(points.size())));
    ASSERT_TRUE(runUntil(archery::isBowReady));
}

int ArcheryTest::runToTimeOver() {
    int frames = 0;
    // Gives up after 6000 frames and then returns 6000 without failing.
    for (; !screen::shows("timeover.png") && frames < 100 * 60; ++frames) {
        step();
    }
    return frames;
}

float ArcheryTest::gauge() {
    return percentageOf("ui_zerobar_front.png");
}

float ArcheryTest::feverBackdrop() {
    return percentageOf("back0.png");
}

std::string ArcheryTest::textIn(std::string_view font) {
    const std::vector<std::string> texts = screen::textsIn(font);
    EXPECT_LE(texts.size(), 1U) << font;
    return texts.empty() ? "" : texts.front();
}
