/*
 * Holds the play state in one object that the rest of the game reaches through playInfo. The level
 * table has to be filled before levels are asked for. The tournament is a queue: its front can be
 * read repeatedly and stays until popGame() removes it.
 */
#include "shell/state/GameSystem.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/Immortal.h"
#include "engine/device/Device.h"
#include "foundation/text/Numbers.h"
#include "json/JsonBox.h"
#include "services/server/Replies.h"
#include "shell/state/Shuffle.h"

namespace {

constexpr int kExpPerLevel = 5;

engine::Immortal<GameSystem> instance;

}  // namespace

GameSystem* const playInfo = &*instance;

float BASETIME = 60;

int GameSystem::getCurrentTime_s() {
    return saturate(engine::device().clock->wallSeconds());
}

int GameSystem::serverTime_s() const {
    // The offset has 64 bits, so the sum is made in 64 bits before it is narrowed.
    return saturate(getCurrentTime_s() + serverClockOffset);
}

bool GameSystem::takeWeek(const JsonBox::Object& answer) {
    const std::optional<int> reported = positiveWholeNumber(answer["week"]);
    if (reported) {
        week = *reported;
    }
    return reported.has_value();
}

// Until this has run the table is all zeros, and getLV_EXP() would answer the top level for any
// experience.
void GameSystem::initLvTable() {
    for (int level = 0; level < kTopLevel; ++level) {
        lvTable[level] = kExpPerLevel * level;
    }
}

int GameSystem::expFromLv(int level) const {
    return lvTable[std::clamp(level, 1, kTopLevel - 1)];
}

// Pays for one level after another until the rest falls short. With 17, level 1 takes 5 and level
// 2 takes 10, which leaves 2 of the 15 for level 3: {3, 2}.
GameSystem::Level GameSystem::getLV_EXP(int exp) const {
    int rest = std::max(exp, 0);
    for (int level = 0; level < kTopLevel; ++level) {
        if (lvTable[level] > rest) {
            return {level, rest};
        }
        rest -= lvTable[level];
    }
    return {kTopLevel, 0};
}

void GameSystem::createTornavelOrder() {
    std::array order{gamecode::kArchery, gamecode::kClay, gamecode::kBasketball, gamecode::kHurdles};
    shuffleSomeTimes(order.begin(), order.end(), 4);
    tornavelOrder.assign(order.begin(), order.end());
}

std::string GameSystem::getTornavelGame() const {
    return tornavelOrder.empty() ? std::string() : tornavelOrder.front();
}

void GameSystem::popGame() {
    if (!tornavelOrder.empty()) {
        tornavelOrder.pop_front();
    }
}

bool GameSystem::uses(const std::string& itemKey) const {
    const auto found = usedItems.find(itemKey);
    return found != usedItems.end() && found->second;
}
