/*
 * Dresses a dish for its direction and breaks it when shot. initFlying() picks a glaze, whose
 * sheet becomes the picture and whose colour is kept in shardColor_ until damaged() needs it.
 */
#include "events/clay/Dish.h"

#include <array>

#include "engine/scene/ParticleSystem.h"
#include "events/round/Dice.h"
#include "foundation/animation/SceneUtil.h"

using namespace engine;

namespace {

struct Glaze {
    const char* sheet;
    Color color;
};

// The colour tells the player which way a dish is going.
constexpr Glaze kLeftwardsGlaze{"ak_dish1.png", {220, 68, 158}};
constexpr std::array kRightwardsGlazes{Glaze{"ak_dish2.png", {255, 123, 19}}, Glaze{"ak_dish3.png", {67, 178, 228}}};

}  // namespace

void Dish::initFlying(bool rightwards, bool fever) {
    initABC(rightwards);
    const Glaze& glaze = rightwards ? drawFrom(kRightwardsGlazes) : kLeftwardsGlaze;
    shardColor_ = glaze.color;
    Sprite* picture = createAnimation({.file = glaze.sheet, .columns = 4, .frames = 4, .size = {19, 12}});
    // Decided at launch: a dish sent up before the fever flies on without the shadow.
    if (fever) {
        picture->addChild(create<ParticleSystem>("ak_dishshadow.plist"), picture->size().centre(), -1);
    }
}

// The shards join the dish's parent, so they stay when the dish is removed. The dish must
// therefore still be on stage here, which is why killBird() removes it afterwards.
void Dish::damaged() {
    auto* shards = parent()->addChild(create<ParticleSystem>("cw_dishbreak.plist"), position());
    shards->setColors(shardColor_, shardColor_);
    shards->setRemovedWhenFinished(true);
}
