/*
 * Creates a menu with its touch priority and adds the items in the order given.
 */
#include "foundation/widgets/PriorityMenu.h"

using namespace engine;

PriorityMenu* PriorityMenu::menuWithItems(int priority, const std::vector<MenuItem*>& items) {
    auto* menu = create<PriorityMenu>(priority);
    for (MenuItem* item : items) {
        menu->addChild(item);
    }
    return menu;
}
