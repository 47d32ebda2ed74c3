#pragma once

#include "engine/scene/Node.h"

struct ParadeIcons {
    const char* item1;
    const char* item2;
};

// Shows the round's items in a row for a second, then fades them. The icon of "item1" runs `item1Exit` instead of
// fading when there is one, and that must remove it.
void paradeItems(engine::Node& layer, const ParadeIcons& icons, engine::ActionPtr item1Exit = nullptr);
