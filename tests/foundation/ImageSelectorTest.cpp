/*
 * These tests open a picture selector in a scene of its own above another scene and work it by
 * touch. The open function fills the list and keeps the grid, whose position shows how far it has
 * scrolled, while the names chosen arrive in a list. The tests tell taps from drags, check both
 * ends of the scrolling and make sure that the selector leaves just once.
 */
#include "engine/resources/FrameCache.h"
#include "engine/scene/Director.h"
#include "foundation/widgets/RVImageSelector.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Picker : public EngineTest {
protected:
    static constexpr Vec2 kFirstPicture{22, 312};

    // "kr", then "fr" so many times, then "br".
    void open(int pictures) {
        FrameCache::get().loadAtlas("flags.plist");
        auto* picker = create<RVImageSelector>();
        // The first and the last entry get names of their own, so a test can tell which end it
        // hit. That takes at least two pictures.
        picker->items.assign(pictures, "fr");
        picker->items.front() = "kr";
        picker->items.back() = "br";
        // A name without a picture must not take a place. If it did, "br" would be one further and
        // the tap on the twelfth picture of the last row would choose "fr".
        picker->items.insert(picker->items.begin() + 1, "no such flag");
        picker->loadImageList([this](const std::string& name) { chosen.push_back(name); });
        Director::get().pushScene(create<Scene>(picker));
        step();
        grid = picker->children().front().get();
    }

    Layer* creator = show(create<Layer>());
    Node* grid = nullptr;
    std::vector<std::string> chosen;
};

TEST_F(Picker, ATapThatWandersLessThanTenPointsChoosesAndADragDoesNot) {
    open(250);
    press(kFirstPicture);
    // Ten points away once is enough to make it a drag, even though the finger is lifted where it
    // began.
    moveTo(kFirstPicture + Vec2{10, 0});
    moveTo(kFirstPicture);
    lift(kFirstPicture);
    step();
    EXPECT_THAT(chosen, IsEmpty());

    drag(kFirstPicture, kFirstPicture + Vec2{9.5F, 0});
    EXPECT_THAT(chosen, ElementsAre("kr"));
    EXPECT_TRUE(creator->isOnStage());
}

TEST_F(Picker, ScrollsFromTheFirstRowToTheLastAndNoFurther) {
    open(250);
    drag({240, 300}, {240, 20});
    EXPECT_EQ(grid->position().y, 0);
    drag({240, 20}, {240, 120});
    // The full 100 points count, including the first ten that turn the touch into a drag.
    EXPECT_NEAR(grid->position().y, 100, 0.01F);
    drag({240, 20}, {240, 300});
    // Eighteen rows of 34 points are 612 high. Less the 320 of the screen, 292 remain, although
    // the finger asks for 100 + 280.
    EXPECT_EQ(grid->position().y, 292);

    // The twelfth picture of the eighteenth row.
    tap({10 + 11 * 34 + 12, 320 - 17 * 34 + 292 - 8});
    EXPECT_THAT(chosen, ElementsAre("br"));
}

TEST_F(Picker, AGridThatFitsDoesNotScroll) {
    open(20);
    drag({240, 20}, {240, 200});
    EXPECT_EQ(grid->position().y, 0);
}

TEST_F(Picker, TheFingerThatOpenedItNeitherJoltsTheGridNorChooses) {
    // The finger goes down in the scene below, at a place where the selector will show the fifth
    // row. The selector gets its move and lift without having seen it begin.
    press({22, 176});
    open(250);
    moveTo({22, 177});
    lift({22, 177});
    EXPECT_EQ(grid->position().y, 0);
    EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(Picker, TwoTapsWithinAFramePopOnlyThePicker) {
    open(20);
    // No step runs between the taps, so the second one comes before the scene has changed. A
    // second pop would take the creator's scene away as well.
    for (int taps = 0; taps < 2; ++taps) {
        press(kFirstPicture);
        lift(kFirstPicture);
    }
    step();
    EXPECT_THAT(chosen, ElementsAre("kr"));
    EXPECT_TRUE(creator->isOnStage());
}

}  // namespace
