#pragma once

#include <string>
#include <vector>

#include "engine/ui/MenuItem.h"

// What the random player makes of the screen.
namespace sight {

// Those that are enabled and have their middle in the window, back to front. They may be covered.
std::vector<engine::MenuItem*> buttons();
// The picture on a button's face, if it has one.
std::string faceOf(const engine::MenuItem& button);
bool showsAlert();
// The class of the hub's panel in view, or else of the scene's content.
std::string screenName();

}  // namespace sight
