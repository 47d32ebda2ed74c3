#pragma once

#include <vector>

#include "engine/scene/Sprite.h"
#include "events/clay/Side.h"
#include "game/players/Player.h"

class EngineTest;

// What can be seen of the clay range.
namespace clay {

std::vector<engine::Sprite*> dishes();
std::vector<engine::Sprite*> birds();
// Null while the aims are locked.
engine::Sprite* aim(Side side);
// How many of the targets are inside that side's aim.
int countInAim(Side side, const std::vector<engine::Sprite*>& targets);
bool isLocked();
bool isInFever();
// Where to touch to fire that gun.
engine::Vec2 trigger(Side side);

}  // namespace clay

// Never misses: fires whenever a dish is inside an aim, with a finger for each gun. Such a player's fever would never
// end, so this one stops shooting after so many dishes of each fever, until it is over.
class ClayPlayer final : public Player {
public:
    explicit ClayPlayer(EngineTest& test, int dishesPerFever = 12) : test_(test), dishesPerFever_(dishesPerFever) {}

    void act() override;

    // By each gun, in the latest act.
    BothSides<int> justShot() const { return justShot_; }

private:
    void fireIfOnTarget(Side side);

    EngineTest& test_;
    int dishesPerFever_;
    BothSides<int> justShot_;
    int dishesThisFever_ = 0;
};
