/*
 * Draws the target and counts an arrow's points. Its sizes are separate sprites in one place, of
 * which one is visible, and size_ picks both that sprite and the rings, so that the points follow
 * the picture.
 */
#include "events/archery/ArcheryTarget.h"

#include <algorithm>

#include "events/archery/ACGraphics.h"
#include "foundation/text/RVLog.h"

using namespace engine;

namespace {

constexpr int kRings = 10;

// The radii from the innermost ring outwards.
using Rings = std::array<float, kRings>;

constexpr Rings ringsOfWidth(float width) {
    Rings radii{};
    for (int ring = 0; ring < kRings; ++ring) {
        // A width of 2.5 gives radii from 2.5 to 25, and a width of 1 gives 1 to 10.
        radii[ring] = static_cast<float>(ring + 1) * width;
    }
    return radii;
}

constexpr Rings HITS100 = ringsOfWidth(2.5F);
constexpr Rings HITS80 = ringsOfWidth(2);
constexpr Rings HITS60 = ringsOfWidth(1.5F);
constexpr Rings HITS40 = ringsOfWidth(1);

struct Face {
    int percent;
    const char* picture;
    Rings rings;
    float flightShrink;
};

// The position in this table is also the index into sprites_, so both need the same length. The
// full size must stay first, as it is the fallback for unknown numbers.
constexpr std::array<Face, 4> kFaces{{{100, "aw_target100.png", HITS100, 0.5F},
                                      {80, "aw_target80.png", HITS80, 0.4F},
                                      {60, "aw_target60.png", HITS60, 0.35F},
                                      {40, "aw_target40.png", HITS40, 0.3F}}};

}  // namespace

ArcheryTarget::ArcheryTarget(Node& layer, int z) {
    for (std::size_t size = 0; size < kFaces.size(); ++size) {
        sprites_[size] = layer.addChild(create<Sprite>(kFaces[size].picture), ACGraphics::INIT_TARGET_POS, z);
    }
    showTargetNumber(kFullSize);
}

void ArcheryTarget::showTargetNumber(int percent) {
    const auto* face = std::ranges::find(kFaces, percent, &Face::percent);
    size_ = face == kFaces.end() ? 0 : face - kFaces.begin();
    for (Sprite* sprite : sprites_) {
        sprite->setVisible(sprite == sprites_[size_]);
    }
}

void ArcheryTarget::setTargetPosition(Vec2 point) {
    // The hidden sizes move too, so a later change of size does not make the target jump.
    for (Sprite* sprite : sprites_) {
        sprite->setPosition(point);
    }
}

int ArcheryTarget::pointFromTargetArrow(Vec2 target, Vec2 arrow) const {
    // At full size a distance of 6 lies within the eight rings from 7.5 to 25 and gives 8 points;
    // at 40 per cent it lies within four and gives 4.
    const float distance = (arrow - target).length();
    RV::RVLog("distance = %", distance);
    // A point for each ring that the arrow is inside.
    return static_cast<int>(
        std::ranges::count_if(kFaces[size_].rings, [=](float radius) { return distance < radius; }));
}

float ArcheryTarget::outerRadius() const {
    return kFaces[size_].rings.back();
}

float ArcheryTarget::flightShrink() const {
    return kFaces[size_].flightShrink;
}
