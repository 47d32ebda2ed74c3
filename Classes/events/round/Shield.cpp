/*
 * Spends the shield at most once per object: the constructor reads whether the item is in use, and
 * the first absorb() clears that flag, so later mistakes get false.
 */
#include "events/round/Shield.h"

#include "foundation/animation/SceneUtil.h"
#include "foundation/sound/RVSoundEngine.h"
#include "shell/state/GameSystem.h"

namespace {

constexpr Sheet kShieldFlash{.file = "shield.png", .columns = 4, .frames = 8, .size = {160, 160}, .delay = 0.07F};

}  // namespace

Shield::Shield() : ready_(playInfo->uses(item::kShield)) {}

bool Shield::absorb() {
    if (!std::exchange(ready_, false)) {
        return false;
    }
    playSound("shield.mp3");
    return true;
}

void Shield::flash(engine::Node& layer) {
    playOnce(layer, kShieldFlash, kPlace, kZ, 2);
}
