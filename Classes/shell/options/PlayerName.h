#pragma once

#include "engine/ui/TextField.h"

// A field that holds the stored name.
engine::TextField* addNameField(engine::Node& parent, engine::Vec2 place);

// Stores a name of one to eight characters, with those that would trouble the server replaced. Answers false, and
// stores nothing, for any other text.
bool storeName(std::string name);
void alertNameLength();
