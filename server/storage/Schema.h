/*
 * Two SQL scripts and a version number define the server's database. The first script creates the
 * tables and the triggers that link them; the second uses IF NOT EXISTS throughout, so that
 * running it again changes nothing. Reported rounds go into results, each player's best and time
 * for a period into standings, and the standings are summed by flag into countries. The triggers
 * do that last step, so code that adds or deletes standings, or changes an account's flag, leaves
 * countries alone. The second script's trigger completes this by deleting a country's row once its
 * players reach 0.
 */
#pragma once

namespace server {

// The user_version that kSchema sets.
inline constexpr int kSchemaVersion = 1;

inline constexpr const char* kSchema = R"sql(
PRAGMA user_version = 1;

-- A sample rival has no secret, so no token leads to it.
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    secret TEXT UNIQUE,
    device TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL DEFAULT 0,
    nick TEXT NOT NULL DEFAULT '',
    flag TEXT NOT NULL DEFAULT '');

-- The round that each account started last; result is 0 until it is reported.
CREATE TABLE rounds (
    account INTEGER PRIMARY KEY,
    game TEXT NOT NULL,
    started INTEGER NOT NULL,
    result INTEGER NOT NULL DEFAULT 0);

-- The reported rounds that a standing may still come back to: each player's last, and the best of each week, which also
-- holds the time played in the week's other rounds. Ids only ever grow, so they tell which of two equal scores came
-- first.
CREATE TABLE results (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL,
    game TEXT NOT NULL,
    week INTEGER NOT NULL,
    score INTEGER NOT NULL,
    seconds INTEGER NOT NULL);
CREATE INDEX results_of_account ON results (account, game, week);

-- Each player's best result and time played in a period: a week, or -1 for all time.
CREATE TABLE standings (
    account INTEGER NOT NULL,
    game TEXT NOT NULL,
    period INTEGER NOT NULL,
    score INTEGER NOT NULL,
    result INTEGER NOT NULL,
    seconds INTEGER NOT NULL,
    PRIMARY KEY (account, game, period)) WITHOUT ROWID;
CREATE INDEX standings_in_order ON standings (game, period, score DESC, result);

-- The sums of the standings by flag. The triggers keep them, so that no request has to add up a whole ranking.
CREATE TABLE countries (
    game TEXT NOT NULL,
    period INTEGER NOT NULL,
    flag TEXT NOT NULL,
    score INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (game, period, flag)) WITHOUT ROWID;

CREATE TRIGGER standing_added AFTER INSERT ON standings BEGIN
    INSERT INTO countries SELECT new.game, new.period, flag, new.score, 1 FROM accounts WHERE id = new.account
    ON CONFLICT DO UPDATE SET score = score + excluded.score, players = players + 1;
END;

CREATE TRIGGER standing_removed AFTER DELETE ON standings BEGIN
    UPDATE countries SET score = score - old.score, players = players - 1
    WHERE game = old.game AND period = old.period AND flag = (SELECT flag FROM accounts WHERE id = old.account);
END;

CREATE TRIGGER flag_changed AFTER UPDATE OF flag ON accounts WHEN new.flag <> old.flag BEGIN
    INSERT INTO countries
        SELECT game, period, old.flag, -score, -1 FROM standings WHERE account = new.id UNION ALL
        SELECT game, period, new.flag, score, 1 FROM standings WHERE account = new.id
    ON CONFLICT DO UPDATE SET score = score + excluded.score, players = players + excluded.players;
END;

-- Advertisements, update notices and rewards. A removed one stays on file, so that it is not offered again.
CREATE TABLE requests (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL,
    category TEXT NOT NULL,
    subject TEXT NOT NULL,
    removed INTEGER NOT NULL DEFAULT 0,
    UNIQUE (account, category, subject));

CREATE TABLE gifts (
    account INTEGER NOT NULL,
    code TEXT NOT NULL,
    redeemed INTEGER NOT NULL,
    PRIMARY KEY (account, code)) WITHOUT ROWID;

-- What the game reports of purchases and the like: each account's newest entries.
CREATE TABLE logs (
    account INTEGER NOT NULL,
    written INTEGER NOT NULL,
    category TEXT NOT NULL,
    log TEXT NOT NULL);
)sql";

// Indexes and triggers that a file made by an earlier build may lack. Each open adds any that is missing.
inline constexpr const char* kAdditions = R"sql(
-- Each player's results from the best down, for when a best is taken back.
CREATE INDEX IF NOT EXISTS results_by_score ON results (account, game, score DESC);
-- The same within each week, so that a weekly best taken back costs no more than an all-time one.
CREATE INDEX IF NOT EXISTS results_by_week_score ON results (account, game, week, score DESC);
-- Each player's log in the order it was written, so that its oldest entries are found at once.
CREATE INDEX IF NOT EXISTS logs_of_account ON logs (account);
-- A country that no player holds any longer goes, so that changes of flag leave nothing behind.
CREATE TRIGGER IF NOT EXISTS country_emptied AFTER UPDATE OF players ON countries WHEN new.players = 0 BEGIN
    DELETE FROM countries WHERE game = new.game AND period = new.period AND flag = new.flag;
END;
)sql";

}  // namespace server
