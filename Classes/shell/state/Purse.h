#pragma once

// Changes to what the player owns. Each is saved at once, and sums saturate.
namespace purse {

// The refill stops here, and the header has room for no more; hearts that are bought or given may go beyond.
inline constexpr int kFullHearts = 5;

void addGold(int amount);
void addRubies(int amount);

int hearts();
void addHearts(int count);
// The day's free play, during which rounds use no hearts.
bool hasFreePlay();
bool canStartRound();
// Does nothing during the free play. Taking the first of a full set starts the refill.
void useHeart();

int experience();
int level();

}  // namespace purse
