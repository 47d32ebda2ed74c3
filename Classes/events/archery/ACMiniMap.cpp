/*
 * Keeps the round's hits as markers on the front of a card, and turns the card over to show each
 * shot's points on its back. A push starts the first flip and updates both sides at once; the
 * callbacks of the two flips then show the back, hold it for reading, and bring the front back.
 */
#include "events/archery/ACMiniMap.h"

#include "engine/actions/Actions.h"
#include "engine/ui/AtlasLabel.h"
#include "foundation/animation/RVFuncHelper.h"
#include "foundation/animation/SceneUtil.h"

using namespace engine;

namespace {

constexpr Sheet flipSheet(const char* file) {
    return {.file = file, .columns = 5, .frames = 5, .size = {90, 110}, .delay = 0.07F};
}

constexpr Sheet kFlipToBack = flipSheet("aw_arrowscore_1to2.png");
constexpr Sheet kFlipToFront = flipSheet("aw_arrowscore_2to1.png");
constexpr float kReadingTime = 0.5F;
constexpr Size kDigitSize{42, 39};
constexpr Vec2 kDigitPlace{24, 32};
// The back has this printed on it, and any other number covers it.
constexpr int kPrintedPoints = 10;

}  // namespace

ACMiniMap::ACMiniMap()
    : front_(addChild(create<Sprite>("aw_arrowscore_back.png"), 1)),
      back_(addChild(create<Sprite>("aw_arrowscore_back2.png"), 2)),
      points_(back_->addChild(create<AtlasLabel>("0", "aw_arrowscore_font.png", kDigitSize, '0'), kDigitPlace, 2)) {
    back_->setVisible(false);
}

void ACMiniMap::pushHistroy(Vec2 position, int points) {
    flipToBack();
    // Each hit has two markers in one place, with the newest on top. Hiding that one uncovers the
    // older look beneath it. After a shot of 0 points no marker is highlighted, as the last one is
    // hidden and none replaces it.
    if (latestMarker_) {
        latestMarker_->setVisible(false);
    }
    points_->setText(points == kPrintedPoints ? "" : std::to_string(points));
    if (points > 0) {
        // The front is hidden by now, so the new markers come into view when the card has turned
        // back.
        const Vec2 place = front_->size().centre() + position;
        front_->addChild(create<Sprite>("aw_arrowscore_past.png"), place, 1);
        latestMarker_ = front_->addChild(create<Sprite>("aw_arrowscore_now.png"), place, 1);
    }
}

void ACMiniMap::flipToBack() {
    front_->setVisible(false);
    auto [animation, flip] = SceneUtil::playAnimation(kFlipToBack, false);
    addChild(flip, 1)->run(
        act::sequence(std::move(animation), RVFuncHelper::create([this] { back_->setVisible(true); }),
                      act::delay(kReadingTime), RVFuncHelper::create([this] { finish1to2(); }), deleteSprite()));
}

void ACMiniMap::finish1to2() {
    auto [animation, flip] = SceneUtil::playAnimation(kFlipToFront, 1);
    // The back goes as the second flip begins, and the front appears after it has ended, so
    // neither shows through the turning card.
    addChild(flip, 2)->run(act::sequence(RVFuncHelper::create([this] { finish2to1_1(); }), std::move(animation),
                                         deleteSprite(), RVFuncHelper::create([this] { finish2to1(); })));
}
