#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "shell/state/GameCodes.h"

class CommonGame;
class IntroHead;
namespace JsonBox {
class Object;
}

// The play state: what outlives a scene but not the process.
class GameSystem final {
public:
    struct Level {
        int level;
        int rest;  // Experience gathered within that level.

        friend bool operator==(const Level&, const Level&) = default;
    };

    static constexpr int kTopLevel = 100;

    // The device's clock.
    static int getCurrentTime_s();
    // The game server's clock, as of the last synchronisation.
    int serverTime_s() const;

    void initLvTable();
    // The experience needed to pass a level.
    int expFromLv(int level) const;
    Level getLV_EXP(int exp) const;

    void createTornavelOrder();
    // The tournament's next event; empty when none is left.
    std::string getTornavelGame() const;
    void popGame();

    // Both reset the event's play record and enter it; the first also resets the tournament's event score.
    void initGameAndStart(const std::string& code);
    static void enterEvent(const std::string& code);

    // Takes the week of a "getweek" answer, and answers whether it gave one. Any other value would pass for a week
    // of its own and clear the week's bests.
    bool takeWeek(const JsonBox::Object& answer);

    bool isTournament() const { return gameCode == gamecode::kTournament; }
    bool uses(const std::string& itemKey) const;

    int roundGold = 0;
    std::string gameCode;
    ItemSelection usedItems;

    int week = 0;
    int weekTime = 0;  // When the hub or the friends panel last heard the week, on the device's clock.
    std::int64_t serverClockOffset = 0;

    // Each is null while there is none on stage.
    CommonGame* runningGame = nullptr;
    IntroHead* header = nullptr;

    std::deque<std::string> tornavelOrder;

private:
    std::array<int, kTopLevel> lvTable{};
};

extern GameSystem* const playInfo;

// The seconds that the round clock shows at its start, however long the event really lasts.
extern float BASETIME;
