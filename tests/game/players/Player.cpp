/*
 * Picks the player that suits a game code and hands over its ownership.
 */
#include "game/players/ArcheryPlayer.h"
#include "game/players/BasketballPlayer.h"
#include "game/players/ClayPlayer.h"
#include "game/players/HurdlesPlayer.h"
#include "shell/state/GameCodes.h"

std::unique_ptr<Player> makePlayer(EngineTest& test, std::string_view gameCode) {
    if (gameCode == gamecode::kArchery) {
        return std::make_unique<ArcheryPlayer>(test);
    }
    if (gameCode == gamecode::kClay) {
        return std::make_unique<ClayPlayer>(test);
    }
    if (gameCode == gamecode::kBasketball) {
        return std::make_unique<BasketballPlayer>(test);
    }
    // Every code not matched above ends up here, so an unknown one gives a hurdler and never null.
    return std::make_unique<HurdlesPlayer>(test);
}
