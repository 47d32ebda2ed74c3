#pragma once

#include "engine/input/Touch.h"
#include "engine/ui/TextField.h"

// An empty field of white text, placed by the middle of its left edge.
engine::TextField* addInputField(engine::Node& parent, engine::Vec2 place, engine::Size box);

// A touch on the field opens it, and a touch anywhere else closes it.
void openOrClose(engine::TextField& field, const engine::Touch& touch);
