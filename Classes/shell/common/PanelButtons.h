#pragma once

#include "engine/ui/MenuItem.h"

// The buttons that several of the hub's panels have, each added to the panel's menu.

// In the top right corner, where most panels have it.
void addCloseButton(engine::Node& menu, engine::MenuItem::Handler handler, engine::Vec2 place = {234, 263});
// It bobs up and down, to catch the eye.
void addBobbingButton(engine::Node& menu, const char* picture, engine::MenuItem::Handler handler, engine::Vec2 place);
