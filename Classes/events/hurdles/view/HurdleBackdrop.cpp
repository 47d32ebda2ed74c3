/*
 * Builds the scenery in one batch and moves it a step at a time by setting the sprites' x, at a
 * pace taken from the track's speed. setBackground has to come before moveBackground, which uses
 * the sprites it makes. Clouds and boards are pairs of copies that wrap round. The near band is a
 * row that goes on growing: nearCursor_ and nearTravel_ measure along it from its start, and
 * pieces are added ahead and removed behind about once per screen width.
 */
#include "events/hurdles/view/HurdleBackdrop.h"

#include "engine/resources/FrameCache.h"
#include "events/hurdles/view/CourseLayout.h"
#include "events/round/Dice.h"
#include "foundation/text/RV_Util.h"
#include "shell/common/Layout.h"

using namespace engine;

namespace {

constexpr int FARBACK_SIZE = 480;
constexpr int FARBACK_HEIGHT_SIZE = 320;
constexpr int NORMALBACK_SIZE = 480;
constexpr int NORMALBACK_HEIGHT_SIZE = 82;
constexpr int kBoardsPeriod = 573;
constexpr float kBoardsY = 134;

constexpr int kFarZ = 0;
constexpr int kCloudsZ = 1;
constexpr int kNearZ = 2;
constexpr int kBoardsZ = 4;

constexpr float kNearY = 130;
constexpr float kNearStretch = 1.02F;  // The overlap hides the joints.
constexpr int kFirstScreens = 2;
constexpr int kGrandstand = 1;  // The number of its picture; those of the landmarks follow.
constexpr int kGrandstandPieces = 3;
constexpr int kLandmarks = 3;

float widthOf(int screens) {
    return static_cast<float>(screens) * kScreenSize.width;
}

void setX(Node& node, float x) {
    node.setPosition({x, node.position().y});
}

}  // namespace

SpriteBatch* HurdleBackdrop::cachingPList(Node& layer) {
    FrameCache::get().loadAtlas("trackbg.plist");
    return layer.addChild(create<SpriteBatch>("trackbg.png"), course::kBackdropZ);
}

void HurdleBackdrop::setBackground() {
    boards_ = addBand("back1_ad1.png", kBoardsPeriod, kBoardsY, {0, 0.5F}, kBoardsZ);
    // The returned band is not kept, as it does not move; the batch holds its sprites.
    addBand("farback1.png", FARBACK_SIZE, kScreenSize.height - FARBACK_HEIGHT_SIZE, {0, 0}, kFarZ);
    clouds_ = addBand("normalback1_cloud.png", NORMALBACK_SIZE, kScreenSize.height - NORMALBACK_HEIGHT_SIZE, {0, 0},
                      kCloudsZ);

    // Set before the first piece is added, because addNearPiece works out its place from this
    // count.
    nearScreens_ = kFirstScreens;
    while (nearCursor_ <= widthOf(nearScreens_)) {
        addNearGroup();
    }
}

HurdleBackdrop::Band HurdleBackdrop::addBand(const char* picture, int period, float y, Vec2 anchor, int z) {
    Band band{.period = static_cast<float>(period)};
    float x = 0;
    for (Sprite*& sprite : band.sprites) {
        sprite = batch_->addChild(Sprite::withFrameName(picture), {x, y}, z);
        sprite->setAnchor(anchor);
        sprite->setScale(2);
        sprite->texture()->setFilter(Filter::Nearest);
        x += band.period;
    }
    return band;
}

void HurdleBackdrop::moveBackground(float speed) {
    // A speed of 4 gives half pace and 8 gives full pace, at which the clouds move 2 points and
    // the boards and buildings 3.
    const double pace = (speed - 4) * 0.125 + 0.5;
    const auto nearStep = static_cast<float>(3 * pace);
    clouds_.scroll(static_cast<float>(2 * pace));
    boards_.scroll(nearStep);

    nearTravel_ -= nearStep;
    if (-nearTravel_ >= widthOf(nearScreens_ - 1)) {
        refillNearBand();
    }
    for (Sprite* piece : nearSprites_) {
        setX(*piece, piece->position().x - nearStep);
    }
}

void HurdleBackdrop::Band::scroll(float distance) {
    offset -= distance;
    setX(*sprites[0], offset);
    setX(*sprites[1], offset + period);
    // The second copy has now reached the place where the first began, so starting over at 0
    // continues the same picture.
    if (-offset >= period) {
        offset = 0;
    }
}

void HurdleBackdrop::refillNearBand() {
    // The pieces stand in order, left to right.
    while (!nearSprites_.empty() && nearSprites_.front()->position().x < -widthOf(1)) {
        nearSprites_.front()->removeFromParent();
        nearSprites_.erase(nearSprites_.begin());
    }
    ++nearScreens_;
    while (nearCursor_ - widthOf(1) / 2 <= widthOf(nearScreens_)) {
        addNearGroup();
    }
}

void HurdleBackdrop::addNearGroup() {
    if (tripleNext_) {
        for (int piece = 0; piece < kGrandstandPieces; ++piece) {
            addNearPiece(kGrandstand);
        }
    } else {
        // Gives pictures 2 to 4. The draw comes from the sequence that also lays the track, so one
        // landmark more or less changes the track that follows.
        addNearPiece(kGrandstand + 1 + drawBelow(kLandmarks));
    }
    tripleNext_ = !tripleNext_;
}

void HurdleBackdrop::addNearPiece(int number) {
    auto* piece = Sprite::withFrameName(RV_Util::stringWithFormat("closeback1_%d.png", number));
    // Turns the place along the band into one on the screen. After the first refill nearScreens_
    // is 3, so one screen width comes off.
    batch_->addChild(piece, {nearCursor_ - widthOf(nearScreens_ - kFirstScreens), kNearY}, kNearZ);
    piece->setAnchor({0.5F, 0});
    piece->setScale(kNearStretch, 1);
    nearSprites_.push_back(piece);
    nearCursor_ += piece->size().width;
}
