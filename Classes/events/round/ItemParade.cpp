/*
 * Lays out one icon for each item in use, centred as a row, and gives each an exit to run after a
 * second's delay.
 */
#include "events/round/ItemParade.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "foundation/animation/SceneUtil.h"
#include "shell/state/GameSystem.h"

using namespace engine;

namespace {

constexpr Vec2 kRowCentre{240, 120};
constexpr float kSpacing = 60;
constexpr int kParadeZ = 999;

ActionPtr fadeAway() {
    return act::sequence(act::fadeOut(0.3F), deleteSprite());
}

}  // namespace

void paradeItems(Node& layer, const ParadeIcons& icons, ActionPtr item1Exit) {
    const std::map<std::string, const char*> pictures{{item::kExp, "item_exp1_1.png"},
                                                      {item::kFirst, icons.item1},
                                                      {item::kSecond, icons.item2},
                                                      {item::kShield, "item_shield1_1.png"},
                                                      {item::kTime, "item_time1_1.png"}};
    const auto count = std::ranges::count(playInfo->usedItems, true, &ItemSelection::value_type::second);
    // Three icons start at 240 - 60 * 2 / 2 = 180 and stand at 180, 240 and 300. The count covers
    // all used items, so an item without an entry in pictures would leave the row off centre.
    Vec2 place{kRowCentre.x - kSpacing * static_cast<float>(count - 1) / 2, kRowCentre.y};
    for (const auto& [key, picture] : pictures) {
        if (playInfo->uses(key)) {
            // The caller's exit can be run by one icon only, so it is moved out here and leaves
            // null behind.
            ActionPtr exit = key == item::kFirst && item1Exit ? std::exchange(item1Exit, nullptr) : fadeAway();
            layer.addChild(create<Sprite>(picture), place, kParadeZ)
                ->run(act::sequence(act::delay(1), std::move(exit)));
            place.x += kSpacing;
        }
    }
}
