#include <optional>

#include <benchmark/benchmark.h>

#include "Table.h"
#include "base/ScratchFolder.h"
#include "http/GameServer.h"
#include "rules/Rankings.h"
#include "server/Loopback.h"
#include "server/TestPlayer.h"

namespace {

constexpr int kPlayers = 100'000;
constexpr int kPastRounds = 100'000;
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

// A new player's account, the start of their round and its result, each flushed to the disk before it is answered, so
// that a power cut loses none of them. A second goes by for each, as the server takes only so many sign-ups a second.
void firstRoundOfANewPlayer(benchmark::State& state) {
    const ScratchFolder folder;
    int player = 0;
    const server::GameServer gameServer(
        {.service = {.database = folder / "db", .clock = [&player] { return kNow + player; }}});
    const auto start = Clock::now();
    for ([[maybe_unused]] auto round : state) {
        TestPlayer newcomer{.transport = loopback::to(gameServer.port()), .device = std::to_string(++player)};
        if (newcomer.play(player)["myrank"].getInt() != 1) {
            state.SkipWithError("wrong rank");
            return;
        }
    }
    table::frames("A new player's sign-up and first round, on the disk",
                  Seconds(Clock::now() - start) / state.iterations(), 1);
}

BENCHMARK(firstRoundOfANewPlayer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(200);

// A long history, all below the scores to come, with the standings that it earns: in many past weeks, or all in this
// one.
enum class History { PastWeeks, ThisWeek };

void fillHistory(const std::string& path, const std::string& secret, History history) {
    server::Database database(path);
    database.transact([&] {
        const auto account = database.integer("SELECT id FROM accounts WHERE secret = ?", secret);
        database.run(
            "WITH RECURSIVE round(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM round WHERE i < ?3) "
            "INSERT INTO results (account, game, week, score, seconds) "
            "SELECT ?1, 'AC', ?2 - ?4 * (1 + i % 1000), i * 7919 % 1000, 60 + i % 7 FROM round",
            account, server::weekAt(kNow), kPastRounds, history == History::PastWeeks ? 1 : 0);
        database.run("DELETE FROM standings WHERE account = ?", account);
        database.run(
            "INSERT INTO standings SELECT account, game, period, score, id, seconds FROM ("
            "  SELECT account, game, week AS period, score, id, sum(seconds) OVER byWeek AS seconds,"
            "    row_number() OVER (byWeek ORDER BY score DESC, id) AS place FROM results WHERE account = ?1"
            "  WINDOW byWeek AS (PARTITION BY game, week)"
            "  UNION ALL"
            "  SELECT account, game, -1, score, id, sum(seconds) OVER byGame,"
            "    row_number() OVER (byGame ORDER BY score DESC, id) FROM results WHERE account = ?1"
            "  WINDOW byGame AS (PARTITION BY game)) WHERE place = 1",
            account);
    });
}

// The same report, the same round sent again with a higher score, by a player with a long history and by one who
// has just begun. Each time it takes back the player's best of the week and of all time.
void reportAgainAfter(benchmark::State& state, History history, const std::string& row) {
    const ScratchFolder folder;
    const server::Service::Options options{.database = folder / "db", .clock = [] { return kNow; }};
    TestPlayer veteran{.nick = "Vera"};
    TestPlayer newcomer{.nick = "Nils"};
    {
        const server::GameServer gameServer({.service = options});
        veteran.transport = newcomer.transport = loopback::to(gameServer.port());
        veteran.play(0);
    }
    fillHistory(folder / "db", veteran.secret, history);
    const server::GameServer gameServer({.service = options});
    veteran.transport = newcomer.transport = loopback::to(gameServer.port());
    newcomer.play(0);

    int score = kLowestRivalScore;
    // The history holds every round, as a file from an earlier build may; the first report folds the week's into its
    // best, once, so it comes before the timing.
    veteran.report(score);
    // Of the two equal scores, the one sent first leads.
    const auto reportBy = [&](TestPlayer& player, int rank) {
        const auto start = Clock::now();
        const JsonBox::Value reply = player.send({{"getscores", {{"score", score}}}});
        const Seconds time = Clock::now() - start;
        return reply["0"]["myrank"].getInt() == rank ? std::optional(time) : std::nullopt;
    };
    Seconds longHistory{};
    Seconds noHistory{};
    for ([[maybe_unused]] auto report : state) {
        ++score;
        const auto veteranTime = reportBy(veteran, 1);
        const auto newcomerTime = reportBy(newcomer, 2);
        if (!veteranTime || !newcomerTime) {
            state.SkipWithError("wrong rank");
            return;
        }
        longHistory += *veteranTime;
        noHistory += *newcomerTime;
    }
    table::against(row, longHistory / state.iterations(), "a new player's", noHistory / state.iterations(), 2);
}

void getScoresAfter100000Rounds(benchmark::State& state) {
    reportAgainAfter(state, History::PastWeeks, "\"getscores\" after 100,000 rounds");
}

BENCHMARK(getScoresAfter100000Rounds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(200);

// The history is all in this week, so that the weekly best taken back is looked for again among 100,000 results.
void weeklyBestTakenBackAfter100000Rounds(benchmark::State& state) {
    reportAgainAfter(state, History::ThisWeek, "A weekly best taken back after 100,000 rounds");
}

BENCHMARK(weeklyBestTakenBackAfter100000Rounds)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(200);

}  // namespace
