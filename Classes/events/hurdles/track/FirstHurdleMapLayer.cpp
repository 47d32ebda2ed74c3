/*
 * Supplies what the base track leaves open: the hurdles of a segment, and the sprites of hurdles
 * and tiles, which share one batch. The base class calls cachingPList before it makes its first
 * screen, because addSprite needs the batch. Hurdles get their sprites when their screen is made,
 * while tiles get theirs later, as they come within reach of the view. The tile sprites are listed
 * in the segment, from where the base class removes them.
 */
#include "events/hurdles/track/FirstHurdleMapLayer.h"

#include <algorithm>
#include <array>

#include "engine/resources/FrameCache.h"
#include "events/hurdles/track/HurdlePatterns.h"
#include "events/records/PlayRecords.h"
#include "foundation/text/RV_Util.h"
#include "shell/state/GameSystem.h"

using namespace engine;

namespace {

constexpr int kTileZ = -1;
constexpr int kBodyBelowTop = 10;

struct HurdleLook {
    int type;
    const char* picture;
    int z;
};

constexpr std::array<HurdleLook, 3> kHurdleLooks{
    {{Hurdle::kLow, "hurdle1.png", 1}, {Hurdle::kMiddle, "hurdle2.png", 0}, {Hurdle::kHigh, "hurdle3.png", 0}}};

// A lone tile is first and last at once, so it gets the middle picture, as inner tiles do. The
// parity of the segment's x picks one style for its whole length: an x of 1235 gives
// tornavel_track2.
std::string bodyPicture(const Obstacle& segment, int tile) {
    const bool first = tile == 0;
    const bool last = tile == segment.length - 1;
    const char* part = "middle";
    if (first != last) {
        part = first ? "first" : "last";
    }
    return RV_Util::stringWithFormat("tornavel_track%d_%s.png", segment.x % 2 + 1, part);
}

}  // namespace

void FirstHurdleMapLayer::cachingPList() {
    FrameCache::get().loadAtlas("trackmap.plist");
    batch_ = addChild(create<SpriteBatch>("trackmap.png"));
}

void FirstHurdleMapLayer::addHurdles(Obstacle& segment) {
    const int highType = playInfo->uses(item::kFirst) ? Hurdle::kMiddle : hurdleTypeDeterminer(segment.ground);
    HurdlePatterns patterns(segment, highType);
    // Ends when a pattern runs out of room. A segment under seven tiles has none from the start,
    // but the draws for one pattern are still taken.
    while (patterns.createHurdlePattern(HurdlePatterns::draw(hwplay->combo))) {
    }
}

void FirstHurdleMapLayer::setHurdleSprite(Obstacle& segment) {
    // Last to first, so that each hurdle overlaps the next.
    for (auto hurdle = segment.hurdles.rbegin(); hurdle != segment.hurdles.rend(); ++hurdle) {
        const auto* look = std::ranges::find(kHurdleLooks, hurdle->type, &HurdleLook::type);
        if (look != kHurdleLooks.end()) {
            hurdle->sprite = addSprite(look->picture, {0.5F, 0}, hurdle->x, segment.top, look->z);
        }
    }
}

void FirstHurdleMapLayer::createSprite(float scale) {
    for (const Ref<Obstacle>& segment : segments()) {
        // A reference, so the count stays in the segment and the next call goes on from the first
        // tile not yet made.
        int& tile = segment->tilesMade;
        for (; tile < segment->length && static_cast<float>(segment->tileX(tile)) <= reach(scale); ++tile) {
            addSurface(*segment, tile);
            addBody(*segment, tile);
        }
    }
}

void FirstHurdleMapLayer::setTrackSprite(Obstacle& segment) {
    for (int tile = 0; tile < segment.length; ++tile) {
        addSurface(segment, tile);
    }
}

void FirstHurdleMapLayer::addSurface(Obstacle& segment, int tile) {
    segment.sprites.push_back(addSprite("track2.png", {0, 0.5F}, segment.tileX(tile), segment.top, kTileZ));
}

void FirstHurdleMapLayer::addBody(Obstacle& segment, int tile) {
    segment.sprites.push_back(
        addSprite(bodyPicture(segment, tile), {0, 1}, segment.tileX(tile), segment.top - kBodyBelowTop, kTileZ));
}

Sprite* FirstHurdleMapLayer::addSprite(const std::string& picture, Vec2 anchor, int x, int y, int z) {
    auto* sprite = batch_->addChild(Sprite::withFrameName(picture), {static_cast<float>(x), static_cast<float>(y)}, z);
    sprite->setAnchor(anchor);
    // Smoothing would blend the neighbours in the atlas into the joints between tiles.
    sprite->texture()->setFilter(Filter::Nearest);
    return sprite;
}
