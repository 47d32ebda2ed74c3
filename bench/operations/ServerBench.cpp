#include <benchmark/benchmark.h>

#include "Table.h"
#include "base/ScratchFolder.h"
#include "http/GameServer.h"
#include "rules/Rankings.h"
#include "server/Loopback.h"
#include "server/TestPlayer.h"

namespace {

constexpr int kPlayers = 100'000;
constexpr int kLowestRivalScore = 1000;
constexpr server::Seconds kNow = 1'704'067'200;

void fillWeek(const std::string& path) {
    server::Database database(path);
    database.transact([&] {
        for (int index = 0; index < kPlayers; ++index) {
            const std::string flag{static_cast<char>('a' + index % 26), static_cast<char>('a' + index % 9)};
            const auto account = database.insert("INSERT INTO accounts (nick, flag) VALUES ('Rival', ?)", flag);
            server::Rankings(database).enterRival(account, "AC", kLowestRivalScore + index * 7919 % 500'000, 60, kNow);
        }
    });
}

// The batch that follows a round, over HTTP and onto disk, from the player in last place, whose rank takes longest
// to count.
void getScoresAmong100000Players(benchmark::State& state) {
    const ScratchFolder folder;
    fillWeek(folder / "db");
    const server::GameServer gameServer({.service = {.database = folder / "db", .clock = [] { return kNow; }}});
    TestPlayer player{loopback::to(gameServer.port())};
    player.play(0);
    int score = 0;
    const auto start = Clock::now();
    for ([[maybe_unused]] auto report : state) {
        const JsonBox::Value reply =
            player.send({{"getscores", {{"score", ++score}}}, {"getflagranks", {{"type", "AC"}}}});
        if (reply["0"]["myrank"].getInt() != kPlayers + 1) {
            state.SkipWithError("wrong rank");
            return;
        }
    }
    table::frames("\"getscores\" among 100,000 players", Seconds(Clock::now() - start) / state.iterations(), 1);
}

BENCHMARK(getScoresAmong100000Players)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(200);

}  // namespace
