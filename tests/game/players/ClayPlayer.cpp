/*
 * Finds dishes and aims among the sprites on the screen and touches a gun's trigger when a dish
 * has its centre inside that gun's aim. Each act tries left, then right, and both add to one count
 * of dishes, which starts again when no fever is on.
 */
#include "game/players/ClayPlayer.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/ProgressBar.h"
#include "support/EngineTest.h"

using namespace engine;

namespace clay {
namespace {

std::vector<Sprite*> spritesStartingWith(std::string_view prefix) {
    std::vector<Sprite*> found = screen::all<Sprite>();
    // The digit keeps out other pictures that merely begin with the same word.
    std::erase_if(found, [&](const Sprite* sprite) {
        // The name goes on with the number of the sheet.
        return !sprite->picture().starts_with(prefix) || std::isdigit(sprite->picture()[prefix.size()]) == 0 ||
               !screen::isSeen(*sprite);
    });
    return found;
}

}  // namespace

std::vector<Sprite*> dishes() {
    return spritesStartingWith("ak_dish");
}

std::vector<Sprite*> birds() {
    return spritesStartingWith("ak_bird");
}

Sprite* aim(Side side) {
    return screen::sprite(side == Side::Left ? "ak_leftaim.png" : "ak_rightaim.png");
}

int countInAim(Side side, const std::vector<Sprite*>& targets) {
    const Sprite* sight = aim(side);
    return static_cast<int>(std::ranges::count_if(targets, [&](const Sprite* target) {
        // Without an aim on the screen nothing counts as inside, so no gun fires.
        return sight && screen::boundsOf(*sight).contains(screen::centreOf(*target));
    }));
}

bool isLocked() {
    return screen::shows("ak_aimdisable.png");
}

bool isInFever() {
    const auto* backdrop = dynamic_cast<ProgressBar*>(screen::sprite("back0.png"));
    return backdrop && backdrop->percentage() > 0;
}

Vec2 trigger(Side side) {
    return {side == Side::Left ? 45.0F : 435.0F, 60};
}

}  // namespace clay

void ClayPlayer::act() {
    justShot_ = {};
    if (!clay::isInFever()) {
        dishesThisFever_ = 0;
    }
    // Checked once for both guns, so an act can pass the limit: from 11, a dish for each gun makes
    // 13.
    if (dishesThisFever_ < dishesPerFever_ && !screen::shows("timeover.png")) {
        fireIfOnTarget(Side::Left);
        fireIfOnTarget(Side::Right);
    }
}

void ClayPlayer::fireIfOnTarget(Side side) {
    if (const int dishes = clay::countInAim(side, clay::dishes()); dishes > 0) {
        // Each side has its own finger number, so that the two touches stay apart.
        const int finger = static_cast<int>(side);
        test_.press(clay::trigger(side), finger);
        test_.lift(clay::trigger(side), finger);
        justShot_[side] = dishes;
        dishesThisFever_ += dishes;
    }
}
