/*
 * Checks what the scene graph draws by comparing pixels at chosen points. Most tests place small
 * coloured squares or the striped flag.png, then call expectPicture, which runs a frame, takes a
 * snapshot and looks up each point. A square is 20 points wide and the flag 60 by 20, red, green
 * and blue from the left, so edges can be worked out from a position.
 */
#include "engine/Stage.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressBar.h"

using namespace engine;

namespace {

class Clipper final : public Node {
public:
    explicit Clipper(Rect rect) : rect_(rect) {}

private:
    std::optional<Rect> clipRect() const override { return rect_; }

    Rect rect_;
};

class Drawing : public Stage {
public:
    struct Spot {
        Vec2 point;
        Color color;
    };

    void expectPicture(std::initializer_list<Spot> spots) {
        // The frame must come first, since the snapshot shows only what has been drawn.
        step();
        const Image image = snapshot();
        for (const auto& [point, color] : spots) {
            const Vec2 pixel = point * kPixelsPerPoint;
            // Points count upwards from the bottom and image rows downwards from the top. With two
            // pixels to a point and 640 rows, y = 90 is row 640 - 1 - 180 = 459.
            EXPECT_THAT(image.at(static_cast<int>(pixel.x), image.height - 1 - static_cast<int>(pixel.y)),
                        LooksLike(color))
                << "at " << testing::PrintToString(point);
        }
    }

    Sprite* add(const std::string& file, Vec2 position, int z = 0) {
        return layer->addChild(create<Sprite>(file), position, z);
    }
};

TEST_F(Drawing, PlacesASpriteByItsAnchorAndAChildFromItsParentsCorner) {
    // The parent covers 90 to 110, so its corner is (90, 90) and the child's middle (130, 90). The
    // blue square hangs from its lower right corner and covers 180 to 200 by 100 to 120.
    add("red.png", {100, 100})->addChild(create<Sprite>("green.png"), {40, 0});
    add("blue.png", {200, 100})->setAnchor({1, 0});
    expectPicture({{{90, 90}, kRed}, {{109.5F, 109.5F}, kRed}, {{89.5F, 100}, kBlack}, {{100, 110}, kBlack}});
    expectPicture({{{121, 81}, kGreen}, {{139, 99}, kGreen}, {{130, 101}, kBlack}});
    expectPicture({{{181, 119}, kBlue}, {{201, 110}, kBlack}, {{190, 99}, kBlack}});
}

TEST_F(Drawing, ScalesALayerAboutItsCentreButPlacesItByItsCorner) {
    layer->addChild(create<ColorLayer>(kRed), {20, 0})->setScale(0.5F);
    // Unscaled, its middle is (20 + 240, 160). Half the size about that covers 140 to 380 by 80 to
    // 240.
    expectPicture({{{141, 81}, kRed}, {{379, 239}, kRed}, {{139, 160}, kBlack}, {{260, 241}, kBlack}});
}

TEST_F(Drawing, OrdersByZThenByAddingWithNegativeZBehindTheParent) {
    Sprite* first = add("red.png", {100, 100}, 1);
    add("green.png", {110, 100}, 1);
    add("blue.png", {120, 100}, 0);
    // Its middle is (90, 100), so it shows at 85 and is hidden by its parent at 95.
    first->addChild(create<Sprite>("blue.png"), {0, 10}, -1);
    expectPicture({{{85, 100}, kBlue}, {{95, 100}, kRed}, {{105, 100}, kGreen}, {{115, 100}, kGreen}});

    // The same z again, yet it moves behind none of its equals: it now counts as added last.
    first->reorder(1);
    expectPicture({{{105, 100}, kRed}});
}

TEST_F(Drawing, PassesHidingDownButNotOpacityOrColour) {
    writeSquares("white.png", {kWhite});
    writeSquares("glass.png", {{0, 255, 0, 128}});
    layer->addChild(create<ColorLayer>(kBlue));
    Sprite* parent = add("white.png", {100, 100});
    parent->setOpacity(128);
    parent->setColor(kRed);
    parent->addChild(create<Sprite>("white.png"), {50, 10});
    add("glass.png", {200, 100});
    layer->addChild(create<ColorLayer>(Color{0, 0, 0, 150}), {300, 0});
    // Half-clear red over blue gives 128 and 127. The child stays pure white, though its parent is
    // red and half clear. The black layer leaves blue 255 - 150 = 105.
    expectPicture({{{100, 100}, {128, 0, 127}}, {{140, 100}, kWhite}, {{200, 100}, {0, 128, 127}}});
    expectPicture({{{400, 100}, {0, 0, 105}}});

    parent->setVisible(false);
    expectPicture({{{100, 100}, kBlue}, {{140, 100}, kBlue}});
}

TEST_F(Drawing, TurnsClockwiseAndMirrors) {
    add("flag.png", {100, 100})->setRotation(90);
    add("flag.png", {200, 100})->setMirrored(true);
    add("flag.png", {300, 100})->setScale(-1, 1);
    add("flag.png", {400, 100})->setRotation(45);
    // A quarter turn clockwise takes the left end, red, to the top.
    expectPicture({{{100, 120}, kRed}, {{100, 80}, kBlue}, {{120, 100}, kBlack}});
    expectPicture({{{180, 100}, kBlue}, {{220, 100}, kRed}, {{280, 100}, kBlue}, {{320, 100}, kRed}});
    expectPicture({{{386, 114}, kRed}, {{414, 86}, kBlue}, {{414, 114}, kBlack}});
}

TEST_F(Drawing, CutsAProgressBarFromEitherEndWithinItsRange) {
    auto* left = layer->addChild(create<ProgressBar>("flag.png"), {100, 100});
    auto* right = layer->addChild(create<ProgressBar>("flag.png", ProgressBar::Fill::FromRight), {200, 100});
    expectPicture({{{71, 100}, kBlack}});

    left->setPercentage(50);
    right->setPercentage(50);
    // Half of the bar from 70 to 130 is cut off at 100; the picture is not squeezed, so green
    // still ends there.
    expectPicture({{{71, 100}, kRed}, {{99, 100}, kGreen}, {{101, 100}, kBlack}});
    expectPicture({{{199, 100}, kBlack}, {{201, 100}, kGreen}, {{229, 100}, kBlue}});

    // NaN counts as empty, and other values are held between 0 and 100.
    for (const auto& [given, held] : {std::pair{150.0F, 100.0F}, {NAN, 0}, {INFINITY, 100}, {-1, 0}}) {
        left->setPercentage(given);
        EXPECT_EQ(left->percentage(), held);
    }
}

TEST_F(Drawing, ClipsDescendantsToEveryRectangleAboveThem) {
    auto* outer = layer->addChild(create<Clipper>(Rect{50, 20, 100, 60}));
    outer->addChild(create<ColorLayer>(kRed));
    // The two rectangles share only 100 to 150 by 20 to 50. The next one lies wholly outside the
    // outer one and shows nothing, while the blue sprite, a sibling, is not clipped.
    outer->addChild(create<Clipper>(Rect{100, 0, 200, 50}))->addChild(create<ColorLayer>(kGreen));
    outer->addChild(create<Clipper>(Rect{300, 200, 50, 50}))->addChild(create<ColorLayer>(kWhite));
    add("blue.png", {300, 100});
    expectPicture({{{50, 20}, kRed}, {{149.5F, 79.5F}, kRed}, {{49.5F, 50}, kBlack}, {{60, 80}, kBlack}});
    expectPicture({{{120, 30}, kGreen}, {{160, 30}, kBlack}, {{320, 220}, kBlack}, {{300, 100}, kBlue}});
}

TEST_F(Drawing, ShowsAFrameThatRoundingTakesPastTheEdgeOfItsSheet) {
    const auto sheet = Ref<Texture>::make(Image(120, 40, kRed));
    // The sheet is 60 points wide and this frame ends at 60.0001; it must be drawn, not refused.
    layer->addChild(create<Sprite>(SpriteFrame{sheet, {40, 0, 20.0001F, 20}}));
    expectPicture({{{5, 5}, kRed}});
}

TEST_F(Drawing, SendsConsecutiveQuadsOfOneTextureInOneCall) {
    for (const char* file : {"red.png", "red.png", "red.png", "green.png", "red.png"}) {
        add(file, {100, 100});
    }
    // Wholly off the screen, it adds no quad and so does not part the red squares before and after
    // it.
    add("blue.png", {-100, 100});
    add("red.png", {100, 100});
    step();

    std::vector<std::size_t> quads;
    for (const DrawList::Batch& batch : Director::get().picture().batches()) {
        quads.push_back(batch.quadCount);
    }
    EXPECT_THAT(quads, testing::ElementsAre(3, 1, 2));
}

TEST_F(Drawing, UploadsTexturesAgainAfterTheSurfaceIsLost) {
    const Sprite* sprite = add("red.png", {100, 100});
    expectPicture({{{100, 100}, kRed}});
    Texture::dropAllUploads();
    EXPECT_FALSE(sprite->texture()->upload());
    // Drawing alone must bring the upload back, with no call from the game.
    expectPicture({{{100, 100}, kRed}});
}

}  // namespace
