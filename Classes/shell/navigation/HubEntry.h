#pragma once

#include <cstdint>

// Why the hub is entered.
enum class INIT_MODE : std::uint8_t { StartUp, AfterEvent, AfterTournament };

void enterHub(INIT_MODE mode);
// To the game-over screen of the game that is being played.
void enterHubAfterRound();
