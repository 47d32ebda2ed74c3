#pragma once

#include "engine/scene/Sprite.h"

// The game's logo on its turning disc of rays.
struct TitleArt {
    engine::Sprite* rays = nullptr;
    engine::Sprite* logo = nullptr;
};

TitleArt addTitleArt(engine::Node& parent, engine::Vec2 place, int z = 0);
void addMainBackground(engine::Node& parent);
// Both, with the logo in the middle of the screen.
void addTitleScreen(engine::Node& parent);
