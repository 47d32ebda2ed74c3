/*
 * Keeps the weekly and all-time standings in step with the results of rounds. A round is started
 * and then reported; a report adds a result, after taking back any different one that the same
 * round had set. Both changes go through updateStandings, which rewrites the player's row for the
 * week and for all time, and view reads those rows back and works out the ranks. All state is in
 * the tables, so a change to results must reach the standings too.
 */
#include "rules/Rankings.h"

#include "storage/Database.h"

namespace server {
namespace {

// Shares the period column with week numbers, which are 0 or more for any time since 1970, so it
// cannot clash with one.
constexpr std::int64_t kAllTime = -1;
constexpr std::int64_t kRows = 10;
// The server cannot see a pause, so a round left open overnight counts as no more than a slow tournament.
constexpr Seconds kLongestRound = 600;

// Both queries that feed this must select their columns in this order. The rank is left at 0 for
// view to fill in.
Standing readStanding(const Rows& row) {
    return {.account = row.integer(0),
            .nick = row.text(1),
            .flag = row.text(2),
            .score = row.integer(3),
            .result = row.integer(4),
            .playTime = row.integer(5)};
}

}  // namespace

void Rankings::startRound(AccountId account, std::string_view game, Seconds now) {
    // The result column is left out, so the new round does not inherit the link to the last
    // round's result, and its first report adds one instead of replacing.
    database_.run("REPLACE INTO rounds (account, game, started) VALUES (?, ?, ?)", account, game, now);
}

std::optional<Ranking> Rankings::reportRound(AccountId account, std::int64_t score, Seconds now) {
    Rows round = database_.query("SELECT game, started, result FROM rounds WHERE account = ?", account);
    if (!round.next()) {
        return std::nullopt;
    }
    const Board week{.game = round.text(0), .period = weekAt(now)};
    // A round of 30000 seconds counts as 600, and a clock that was set back gives 0, not a
    // negative time.
    const Seconds playTime = std::clamp<Seconds>(now - round.integer(1), 0, kLongestRound);
    std::optional<Result> result = findResult(round.integer(2));

    // A plain retry changes nothing: the result keeps its week, its play time and its place in a tie.
    if (!result || result->score != score) {
        if (result) {
            // The old result must go before the new one is added. With a 50 from an earlier round
            // and an 80 corrected to 40, adding first would make the fold keep the 80 and delete
            // the 50; removing the 80 would then leave 40 as the best.
            removeResult(account, *result);
        }
        result = addResult(account, week, score, playTime);
        database_.run("UPDATE rounds SET result = ? WHERE account = ?", result->id, account);
    }

    std::optional<Standing> mine = findStanding(account, result->board);
    // The standing holds the player's best, but the rank shown is for this round's score. On equal
    // scores the stored result stays, or rankOf would count the player's own row as an earlier
    // tie.
    if (mine && mine->score != score) {
        mine->score = score;
        mine->result = result->id;
    }
    return view(result->board, std::move(mine));
}

void Rankings::enterRival(AccountId rival, std::string_view game, std::int64_t score, Seconds playTime, Seconds now) {
    const Board week{.game = std::string(game), .period = weekAt(now)};
    // Makes repeated calls harmless: a changed score for a rival shows only from the next week in
    // which it is entered.
    if (!findStanding(rival, week)) {
        addResult(rival, week, score, playTime);
    }
}

Ranking Rankings::allTime(AccountId viewer, std::string_view game) {
    const Board board{.game = std::string(game), .period = kAllTime};
    return view(board, findStanding(viewer, board));
}

std::vector<Country> Rankings::countries(std::string_view game, Seconds now) {
    // The countries table is only read here. Players without a flag are left out of this list,
    // though view counts them among a ranking's players.
    Rows rows = database_.query(
        "SELECT flag, score, players FROM countries WHERE game = ? AND period = ? AND flag <> '' AND players > 0 "
        "ORDER BY score DESC, flag LIMIT ?",
        game, weekAt(now), kRows);
    std::vector<Country> countries;
    while (rows.next()) {
        countries.push_back({.flag = rows.text(0), .score = rows.integer(1), .players = rows.integer(2)});
    }
    return countries;
}

std::optional<Rankings::Result> Rankings::findResult(std::int64_t id) {
    Rows row = database_.query("SELECT game, week, score, seconds FROM results WHERE id = ?", id);
    if (!row.next()) {
        return std::nullopt;
    }
    return Result{.id = id,
                  .board = {.game = row.text(0), .period = row.integer(1)},
                  .score = row.integer(2),
                  .playTime = row.integer(3)};
}

Rankings::Result Rankings::addResult(AccountId account, const Board& week, std::int64_t score, Seconds playTime) {
    const std::int64_t id =
        database_.insert("INSERT INTO results (account, game, week, score, seconds) VALUES (?, ?, ?, ?, ?)", account,
                         week.game, week.period, score, playTime);
    Result result{.id = id, .board = week, .score = score, .playTime = playTime};
    updateStandings(account, result, true);
    foldEarlierResults(account, result);
    return result;
}

// Only the result just added can be taken back, so of the others in its week only the best can lead a standing again.
// The rest give it their time played and go: the player's results stay a few a week, however many rounds are played.
void Rankings::foldEarlierResults(AccountId account, const Result& added) {
    // Ties go to the lower id, as in the standings, so the result that a standing points to is
    // never folded away. INDEXED BY makes the statement fail if that index is gone.
    const std::int64_t best = database_.integer(
        "SELECT id FROM results INDEXED BY results_by_week_score "
        "WHERE account = ? AND game = ? AND week = ? AND id <> ? ORDER BY score DESC, id LIMIT 1",
        account, added.board.game, added.board.period, added.id);
    if (best == 0) {
        return;
    }
    // Must run before the DELETE, which drops the rows summed here. With 50 points in 60 seconds,
    // 30 in 40 and a new 70, the 50 ends with 100 seconds and the 30 goes. Without coalesce,
    // having no such rows would turn the time into NULL.
    database_.run(
        "UPDATE results SET seconds = seconds + (SELECT coalesce(sum(seconds), 0) FROM results "
        "WHERE account = ?1 AND game = ?2 AND week = ?3 AND id NOT IN (?4, ?5)) WHERE id = ?5",
        account, added.board.game, added.board.period, added.id, best);
    database_.run("DELETE FROM results WHERE account = ? AND game = ? AND week = ? AND id NOT IN (?, ?)", account,
                  added.board.game, added.board.period, added.id, best);
}

void Rankings::removeResult(AccountId account, const Result& result) {
    // Deleted first, since updateStandings looks for the next best in this table and would find
    // this result again.
    database_.run("DELETE FROM results WHERE id = ?", result.id);
    updateStandings(account, result, false);
}

// Each standing follows from the one before it and the result that came or went, so that a report costs the same
// however many rounds the player has behind it. Only a best that goes is looked for again, through an index.
void Rankings::updateStandings(AccountId account, const Result& result, bool added) {
    for (const std::int64_t period : {result.board.period, kAllTime}) {
        bool had = false;
        std::int64_t score = result.score;
        std::int64_t best = result.id;
        // Signed, so that adding it to the old total works both ways: 60 seconds become 80 with a
        // result of 20, and 60 again when it is taken back.
        Seconds playTime = added ? result.playTime : -result.playTime;
        if (Rows old = database_.query(
                "SELECT score, result, seconds FROM standings WHERE account = ? AND game = ? AND period = ?", account,
                result.board.game, period);
            old.next()) {
            had = true;
            score = old.integer(0);
            best = old.integer(1);
            playTime += old.integer(2);
        }

        // A new result has the highest id yet, so it takes the lead only with a higher score.
        if (added && result.score > score) {
            score = result.score;
            best = result.id;
        }
        bool stays = added || had;
        // Losing a result that did not lead changes only the time played. When the leader goes,
        // the next best takes over, and if none is left the standing is not written again.
        if (!added && best == result.id) {
            Rows next = period == kAllTime ? database_.query(
                                                 "SELECT score, id FROM results INDEXED BY results_by_score "
                                                 "WHERE account = ? AND game = ? ORDER BY score DESC, id LIMIT 1",
                                                 account, result.board.game)
                                           : database_.query(
                                                 "SELECT score, id FROM results INDEXED BY results_by_week_score "
                                                 "WHERE account = ? AND game = ? AND week = ? ORDER BY score DESC, id "
                                                 "LIMIT 1",
                                                 account, result.board.game, period);
            stays = next.next();
            score = stays ? next.integer(0) : 0;
            best = stays ? next.integer(1) : 0;
        }

        database_.run("DELETE FROM standings WHERE account = ? AND game = ? AND period = ?", account, result.board.game,
                      period);
        if (stays) {
            database_.run("INSERT INTO standings VALUES (?, ?, ?, ?, ?, ?)", account, result.board.game, period, score,
                          best, playTime);
        }
    }
}

std::optional<Standing> Rankings::findStanding(AccountId account, const Board& board) {
    Rows row = database_.query(
        "SELECT account, nick, flag, score, result, seconds FROM standings JOIN accounts ON id = account "
        "WHERE account = ? AND game = ? AND period = ?",
        account, board.game, board.period);
    return row.next() ? std::optional(readStanding(row)) : std::nullopt;
}

// Plain ranges of the index count fastest, so the player's own better score is counted and then taken off again.
std::int64_t Rankings::rankOf(const Standing& standing, const Board& board) {
    // If the stored best is 90, this round's score 70, and others have 95, 80 and an earlier 70,
    // this gives 1 + 3 + 1 - 1 = 4. The account must have a standing on the board, or the last
    // part is NULL and so is the sum.
    return database_.integer(
        "SELECT 1 + (SELECT count(*) FROM standings WHERE game = ?1 AND period = ?2 AND score > ?3)"
        " + (SELECT count(*) FROM standings WHERE game = ?1 AND period = ?2 AND score = ?3 AND result < ?4)"
        " - (SELECT score > ?3 FROM standings WHERE game = ?1 AND period = ?2 AND account = ?5)",
        board.game, board.period, standing.score, standing.result, standing.account);
}

Ranking Rankings::view(const Board& board, std::optional<Standing> mine) {
    Ranking ranking;
    ranking.players =
        database_.integer("SELECT sum(players) FROM countries WHERE game = ? AND period = ?", board.game, board.period);
    ranking.myRank = mine ? rankOf(*mine, board) : 0;

    // The player is left out and added below, with one row fewer fetched to make room, so the
    // total stays within kRows.
    Rows others = database_.query(
        "SELECT account, nick, flag, score, result, seconds FROM standings JOIN accounts ON id = account "
        "WHERE game = ? AND period = ? AND account <> ? ORDER BY score DESC, result LIMIT ?",
        board.game, board.period, mine ? mine->account : 0, mine ? kRows - 1 : kRows);
    for (std::int64_t place = 1; others.next(); ++place) {
        ranking.rows.push_back(readStanding(others));
        // The others are numbered as if the player were absent, so those from the player's rank on
        // move down by one. With myRank 4, places 1 to 3 stay and 4 to 9 become 5 to 10; with
        // myRank 57 none move, and the player ends up last.
        ranking.rows.back().rank = mine && place >= ranking.myRank ? place + 1 : place;
    }
    if (mine) {
        mine->rank = ranking.myRank;
        ranking.rows.push_back(std::move(*mine));
        std::ranges::sort(ranking.rows, {}, &Standing::rank);
    }
    return ranking;
}

}  // namespace server
