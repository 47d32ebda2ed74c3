/*
 * Drives a table of 35-point rows with simulated touches and frames, then reads the cells'
 * positions and the drawn pixels. The fixture puts the table on screen and hands it cell(), which
 * builds a row on demand. The tests decide how much time passes, so they can expect exact
 * positions: rows lie 36 points apart, and row 0 is loaded at 164.
 */
#include <random>

#include "foundation/widgets/PriorityMenu.h"
#include "foundation/widgets/VBTableView.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Color kRowColor{255, 0, 0};
constexpr float kRowHeight = 35;
// The view's height of 200 less the row's 35, where row 0 touches the upper edge. Loading puts it
// one point lower, and scrolled() counts from there.
constexpr float kTopRest = 165;

// The view covers x 140 to 340 and y 60 to 260 of the screen, inside a parent that is off the origin.
class TableView : public EngineTest {
protected:
    TableView() {
        Node* panel = show(create<Layer>())->addChild(create<Node>(), {40, 50});
        table = panel->addChild(create<VBTableView>(200, 200, [this](int row) { return cell(row); }), {200, 110});
    }

    // Wider than the view, and a button from end to end.
    VBTableViewCell* cell(int row) {
        auto* face = create<ColorLayer>(kRowColor);
        face->setSize({300, kRowHeight});
        auto* button = create<SpriteMenuItem>(face, nullptr, nullptr, [this, row] { tapped.push_back(row); });
        auto* cell = create<VBTableViewCell>(0, 0, 200, kRowHeight);
        cell->addChild(PriorityMenu::menuWithItems(Menu::kTouchPriority, {button}), cell->size().centre());
        return cell;
    }

    std::vector<float> heights() const {
        std::vector<float> all;
        for (const auto& cell : table->cells()) {
            all.push_back(cell->position().y);
        }
        return all;
    }

    float heightOf(int row) const {
        // A row without a cell gives NAN, which equals no number, so a comparison with it fails
        // instead of passing by chance.
        const VBTableViewCell* cell = table->cellOfRow(row);
        return cell ? cell->position().y : NAN;
    }

    // How far the rows have moved up since they were loaded.
    float scrolled() const {
        // The front cell need not be row 0, so its index makes up for the rows above it: row 1 at
        // 142 gives 142 + 36 - 164 = 14. There must be at least one cell.
        const auto& first = table->cells().front();
        return first->position().y + static_cast<float>(first->index) * (kRowHeight + 1) - (kTopRest - 1);
    }

    // Leaves the finger down, and too late for a flick.
    void pullSlowly(float from, float to) {
        press({240, from});
        // Pulls of 40 and 100 points become 2 and 5 an event, below the limit of ten, so the rows
        // keep up with the finger.
        for (int part = 1; part <= 20; ++part) {
            wait(0.1F);
            moveTo({240, lerp(from, to, static_cast<float>(part) / 20)});
        }
    }

    VBTableView* table;
    std::vector<int> tapped;
};

TEST_F(TableView, MakesOnlyTheRowsInViewAndDrawsThemClipped) {
    table->loadTable(20);
    EXPECT_THAT(heights(), ElementsAre(164, 128, 92, 56, 20, -16));
    // As loaded, row 0 ends at 199 and the upper corner would show the gap above it. Ten points
    // further up, rows lie under all six probes, so black outside the view can only come from
    // clipping.
    table->moveList(-10);
    step();
    for (const Vec2 inside : {Vec2{140.25F, 60.25F}, Vec2{339.75F, 259.75F}}) {
        EXPECT_EQ(pixelAt(inside), kRowColor);
    }
    for (const Vec2 outside : {Vec2{139.75F, 100}, Vec2{340.25F, 100}, Vec2{240, 59.75F}, Vec2{240, 260.25F}}) {
        EXPECT_EQ(pixelAt(outside), kBlack);
    }
}

TEST_F(TableView, ButtonsInCellsWorkOnlyWhereTheyCanBeSeen) {
    table->loadTable(20);
    // Row 5 runs from -16 to 19 in the view, which is 44 to 79 on the screen; the part below 60 is
    // cut off and must not react.
    tap({240, 55});
    EXPECT_THAT(tapped, IsEmpty());
    tap({240, 65});
    EXPECT_THAT(tapped, ElementsAre(5));
}

TEST_F(TableView, FollowsTheFingerByTenPointsAnEventAtMost) {
    table->loadTable(20);
    press({240, 100});
    moveTo({240, 104});
    EXPECT_EQ(scrolled(), 4);
    moveTo({240, 154});
    EXPECT_EQ(scrolled(), 14);

    // No time has passed, so this is no flick.
    lift({240, 154});
    wait(1);
    EXPECT_EQ(scrolled(), 14);
}

TEST_F(TableView, SpringsBackToTheTopByTenPointsAFrame) {
    table->loadTable(3);
    pullSlowly(200, 160);
    lift({240, 160});
    // The pull leaves row 0 at 164 - 40 = 124. The last move is cut to one point, so that it ends
    // on 165 and stays.
    for (const float expected : {134.F, 144.F, 154.F, 164.F, kTopRest, kTopRest}) {
        step();
        EXPECT_EQ(heightOf(0), expected);
    }
}

TEST_F(TableView, AFingerThatSlidesOffTheViewLetsGoAtOnce) {
    table->loadTable(20);
    pullSlowly(200, 160);
    moveTo({400, 160});
    wait(1);
    EXPECT_EQ(heightOf(0), kTopRest);
}

TEST_F(TableView, AShortListPushedUpComesBackToTheTop) {
    table->loadTable(3);
    pullSlowly(100, 200);
    lift({240, 200});
    wait(1);
    EXPECT_THAT(heights(), ElementsAre(165, 129, 93));
}

TEST_F(TableView, AFlickCoastsToAHaltOrUntilTheNextTouch) {
    table->loadTable(100);
    // 5.4 points per 10 ms coast off at 3 points a frame: 2.9 + 2.8 + ... + 0.1.
    drag({240, 100}, {240, 190}, 10);
    wait(1);
    EXPECT_NEAR(scrolled(), 90 + 43.5F, 0.11F);

    drag({240, 190}, {240, 100}, 10);
    const float caught = scrolled();
    // This touch is outside the view and still stops the coasting.
    press({10, 10});
    wait(1);
    EXPECT_EQ(scrolled(), caught);
}

TEST_F(TableView, AFastFlickSpringsBackFromEitherEnd) {
    table->loadTable(20);
    drag({240, 70}, {240, 250}, 4);
    wait(4);
    EXPECT_NEAR(heightOf(19), 1, 0.01F);
    drag({240, 250}, {240, 70}, 4);
    wait(4);
    EXPECT_NEAR(heightOf(0), kTopRest, 0.01F);
}

TEST_F(TableView, ReloadingInMidFlightStartsAtRestEvenWithNoRows) {
    for (const int rows : {20, 0}) {
        table->loadTable(50);
        drag({240, 70}, {240, 250}, 4);
        table->loadTable(rows);
        const std::vector<float> loaded = heights();
        wait(1);
        EXPECT_EQ(heights(), loaded);
    }
    table->moveList(10);
    drag({240, 70}, {240, 250}, 4);
    EXPECT_THAT(table->children(), IsEmpty());
}

TEST_F(TableView, KeepsAFewConsecutiveRowsAndComesToRestWhateverTheFingerDoes) {
    std::mt19937 random(1);
    const auto anywhere = [&] {
        // Braces fix the order, x before y, and the constant seed with plain remainders repeats
        // the same gestures in every run.
        return Vec2{static_cast<float>(100 + random() % 280), static_cast<float>(random() % 320)};
    };
    for (const int rows : {1, 2, 5, 6, 7, 40}) {
        table->loadTable(rows);
        for (int gesture = 0; gesture < 100; ++gesture) {
            const Vec2 from = anywhere();
            const Vec2 to = anywhere();
            drag(from, to, static_cast<int>(1 + random() % 30));
            step(static_cast<int>(random() % 20));

            const VBTableView::Cells& cells = table->cells();
            // Rows 36 points apart can show at most seven at once in a view of 200, so eight
            // leaves one to spare. The bare size at the end demands as many children as cells.
            ASSERT_THAT(cells.size(), testing::AllOf(testing::Gt(0), testing::Le(8), table->children().size()));
            const int span = cells.back()->index - cells.front()->index;
            ASSERT_EQ(span + 1, cells.size());
            ASSERT_NEAR(heights().front() - heights().back(), span * (kRowHeight + 1), 0.1);
        }
        tap({240, 160});
        wait(10);
        const std::vector<float> rest = heights();
        step();
        EXPECT_EQ(heights(), rest);
        // Below 165 there would be a gap at the top. A cell at 200 or more is out of sight, and
        // may be so by ten points at most.
        EXPECT_THAT(rest.front(), testing::AllOf(testing::Ge(kTopRest - 0.1F), testing::Le(210))) << rows << " rows";
    }
}

}  // namespace
