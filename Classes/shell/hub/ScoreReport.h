#pragma once

#include "json/JsonBox.h"

// The parameters of the "getscores" that ends a game.

// The score of the play state's game, with all that the server keeps about the player.
JsonBox::Object roundReport();
// The first report of a tournament, which says less.
JsonBox::Object tournamentReport();
