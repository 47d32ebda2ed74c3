/*
 * Plays rounds through the service as named players and compares the rankings it answers,
 * flattened to short strings, with what scores, weeks, retries and countries should give. A test
 * starts on the fixture's new service and moves the clock by hand. Where earlier or later state of
 * the database matters, the test prepares a file in a scratch folder and restarts the service on
 * it. To look into the tables themselves it first destroys the service, then opens the same file
 * directly.
 */
#include <climits>

#include "base/ScratchFolder.h"
#include "server/ServiceFixture.h"
#include "storage/Database.h"
#include "support/Texts.h"

namespace {

using JsonBox::Value;

class ServerRanking : public ServiceFixture {
protected:
    // "kr 900/2, no 100/1": each country's score and players.
    std::string countries() {
        // Watcher never plays, so asking adds nobody to the "no" country that its token names.
        const Value answer = player("Watcher").ask("getflagranks", {{"type", "AC"}});
        std::string text;
        for (const Value& row : answer["list"].getArray()) {
            text += (text.empty() ? "" : ", ") + row["flag"].getString() + " " + row["score"].toString() + "/" +
                    row["user"].toString();
        }
        return text;
    }

    static Value firstRow(const Value& ranking) { return ranking["list"].getArray().at(0); }
};

TEST_F(ServerRanking, TurnsTheWeekOnMondayAtMidnightAndKeepsTheRecords) {
    // The last second of a week: one second is left here, and a second later a full week of 7 ×
    // 86,400 = 604,800.
    now_ = kMonday - 1;
    Value sunday = ann_.ask("getweek");
    ann_.play(900);
    now_ = kMonday;
    Value monday = ann_.ask("getweek");
    EXPECT_EQ(sunday["lefttime"], 1);
    EXPECT_EQ(monday["lefttime"], 604'800);
    EXPECT_EQ(monday["week"], sunday["week"].getInt() + 1);

    // Ann started this round before midnight, so the answer ranks the past week. That is why the
    // new week's countries show Bob's 100 alone, while the records, which span the weeks, list
    // both.
    EXPECT_EQ(rowsOf(ann_.report(900)), "1 *Ann 900") << "a retry stays in its own week";
    EXPECT_EQ(rowsOf(bob_.play(100)), "1 *Bob 100");
    EXPECT_EQ(countries(), "kr 100/1");
    EXPECT_EQ(rowsOf(bob_.records()), "1 Ann 900, 2 *Bob 100");
}

TEST_F(ServerRanking, FilesAScoreUnderThePlayersLastStartedGame) {
    ann_.ask("startscores", {{"type", "AC"}});
    // A report names no game, so this later start decides where Ann's 300 goes. Bob's start of AC
    // must not redirect it, nor count as a result there: AC still has no players, and Ann's rank
    // in it is 0.
    ann_.ask("startscores", {{"type", "HW"}});
    bob_.ask("startscores", {{"type", "AC"}});
    ann_.report(300);
    EXPECT_EQ(rowsOf(ann_.records("HW")), "1 *Ann 300");
    EXPECT_EQ(ann_.records("AC")["alluser"], 0);
    EXPECT_EQ(ann_.records("AC")["myrank"], 0);
}

TEST_F(ServerRanking, ShowsThisRoundsScoreAtItsOwnRankAndKeepsTheBest) {
    ann_.play(900);
    bob_.play(500);
    // Ann's best is 900, but the answer ranks the 100 of this round against the best of the
    // others. Her 900 must not appear as a second row, so two players are counted. Bob's next
    // answer shows that the 900 was kept.
    const Value worse = ann_.play(100);
    EXPECT_EQ(rowsOf(worse), "1 Bob 500, 2 *Ann 100");
    EXPECT_EQ(worse["myrank"], 2);
    EXPECT_EQ(worse["alluser"], 2);
    EXPECT_EQ(rowsOf(bob_.play(600)), "1 Ann 900, 2 *Bob 600");
}

TEST_F(ServerRanking, PutsTheEarlierOfEqualScoresFirst) {
    // Gives Ann the earlier result but not the earlier 500: a tie goes by when the equal score was
    // made, not by who played first.
    ann_.play(0);
    bob_.play(500);
    EXPECT_EQ(rowsOf(ann_.play(500)), "1 Bob 500, 2 *Ann 500");
    EXPECT_EQ(rowsOf(bob_.report(500)), "1 *Bob 500, 2 Ann 500");
    EXPECT_EQ(rowsOf(bob_.play(500)), "1 *Bob 500, 2 Ann 500");
    // With 900 as his best, Bob's next 500 no longer stands on his first one. It counts as made
    // now, after Ann's, and comes second.
    bob_.play(900);
    EXPECT_EQ(rowsOf(bob_.play(500)), "1 Ann 500, 2 *Bob 500");
}

TEST_F(ServerRanking, AlwaysHasTheReporterAmongTenRows) {
    // Twelve separate players who share a nick, with 10 to 120 points. The score 40 is ninth, and
    // Ann makes thirteen.
    for (int score = 10; score <= 120; score += 10) {
        player("P").play(score);
    }
    struct Case {
        int score, rank;
        const char* lastRows;
    };
    // Past rank ten the asker's row replaces the tenth: with 30 Ann ties the tenth player but came
    // later, so she is 11 and the list jumps from 9 to 11. With 45 she is ninth and the 40 moves
    // down to 10.
    for (const Case& c : {Case{0, 13, "9 P 40, 13 *Ann 0"}, Case{30, 11, "9 P 40, 11 *Ann 30"},
                          Case{35, 10, "9 P 40, 10 *Ann 35"}, Case{45, 9, "8 P 50, 9 *Ann 45, 10 P 40"}}) {
        const Value ranking = ann_.play(c.score);
        EXPECT_THAT(rowsOf(ranking), testing::EndsWith(c.lastRows));
        EXPECT_EQ(ranking["list"].getArray().size(), 10U);
        EXPECT_EQ(ranking["myrank"], c.rank);
        EXPECT_EQ(ranking["alluser"], 13);
    }
    EXPECT_THAT(rowsOf(bob_.records()), testing::EndsWith("9 Ann 45, 10 P 40"));
}

TEST_F(ServerRanking, UpdatesARoundThatIsReportedAgainAndCountsItOnce) {
    ann_.play(150);
    ann_.ask("startscores", {{"type", "AC"}});
    // The reports come 40, 80 and 120 seconds after the start. The third repeats 400 and adds no
    // time, so the play time stays at 80.
    for (const int total : {100, 400, 400}) {
        now_ += 40;
        EXPECT_EQ(firstRow(ann_.report(total))["score"], total);
    }
    EXPECT_EQ(firstRow(ann_.records())["playtime"], 80);
    EXPECT_EQ(countries(), "no 400/1");

    now_ += server::kWeek;
    // The same round again, now lowered to 120, so Ann's best falls back to the 150 of her first
    // round. More than a week has passed since the start, yet the round counts for no more than
    // 600 seconds.
    ann_.report(120);
    EXPECT_EQ(rowsOf(ann_.records()), "1 *Ann 150");
    EXPECT_EQ(firstRow(ann_.records())["playtime"], 600);
    // Countries are asked for the current week, so the clock returns to the week the round belongs
    // to.
    now_ -= server::kWeek;
    EXPECT_EQ(countries(), "no 150/1");
}

TEST_F(ServerRanking, AddsUpCountriesAndLetsNameAndFlagFollowTheToken) {
    ann_.play(300);
    bob_.play(200);
    player("Cho", "kr").play(150);
    // A flag that is no country code: Nomad is missing from the countries but is still one of the
    // four players counted below.
    player("Nomad", "../x").play(100);
    EXPECT_EQ(countries(), "kr 350/2, no 300/1");

    ann_.nick = "안나'";
    ann_.flag = "kr";
    // Any command carries the token, so no new score is needed to move Ann's 300 from "no" to
    // "kr": 350 + 300 = 650.
    ann_.ask("timestamp");
    EXPECT_EQ(countries(), "kr 650/3");
    EXPECT_EQ(firstRow(bob_.records())["nick"], "안나'");
    EXPECT_EQ(firstRow(bob_.records())["flag"], "kr");
    EXPECT_EQ(bob_.records()["alluser"], 4);

    // The sum would be 2,147,483,647 + 300 + 150, and it stops at the largest int instead of
    // wrapping round.
    bob_.play(INT_MAX);
    EXPECT_EQ(countries(), "kr 2147483647/3");
}

// On a file from before the trigger that does it, which gains it as it opens.
TEST_F(ServerRanking, ForgetsACountryOnceNoPlayersStandingIsInIt) {
    const ScratchFolder folder;
    // The temporary database makes the file and is closed at the end of this statement, before the
    // service opens it.
    server::Database(folder / "db").run("DROP TRIGGER country_emptied");
    start({.database = folder / "db"});
    ann_.play(300);
    bob_.play(200);
    // Each change of flag empties the country Ann leaves, until she joins Bob in kr.
    for (const char* flag : {"aa", "ab", "ac", "kr"}) {
        ann_.flag = flag;
        ann_.ask("timestamp");
    }
    EXPECT_EQ(countries(), "kr 500/2");
    service_.reset();
    // Rows left behind for the flags Ann passed through would raise this count.
    EXPECT_EQ(server::Database(folder / "db").integer("SELECT count(*) FROM countries"), 2);
}

TEST_F(ServerRanking, CutsAnEndlessNameBetweenCharacters) {
    ann_.nick = std::string(95, 'a') + "한글";
    EXPECT_EQ(firstRow(ann_.play(1))["nick"], std::string(95, 'a'));
    for (const WholeCharacter& c : kWholeCharacters) {
        // Two copies, so that even a character of one byte overruns the limit: 97 bytes are cut to
        // 96.
        ann_.nick = std::string(95, 'a') + std::string(c.text) + std::string(c.text);
        // Only a character of one byte fits after the first 95.
        const std::string kept = std::string(95, 'a') + std::string(c.text.size() == 1 ? c.text : "");
        EXPECT_EQ(firstRow(ann_.play(1))["nick"], kept) << c.label;
    }
}

TEST_F(ServerRanking, EntersEachRivalOnceAWeekHoweverOftenItRestarts) {
    const ScratchFolder folder;
    // The first two starts fall in one week, where entering Rex twice would double his 70 seconds.
    // The third is a week later, and he must be entered anew to appear in that week's ranking.
    for (const server::Seconds later : {server::kHour, server::kHour, server::kWeek}) {
        now_ += later;
        start({.database = folder / "db",
               .content = R"({"rivals": [{"nick": "Rex", "flag": "us", "playTime": 70, "scores": {"AC": 500}}]})"});
        const Value ranking = ann_.play(100);
        EXPECT_EQ(rowsOf(ranking), "1 Rex 500, 2 *Ann 100");
        EXPECT_EQ(firstRow(ranking)["playtime"], 70);
    }
    EXPECT_EQ(ann_.records()["alluser"], 2);
}

// Each standing as a count of all the player's results gives it: the best, the earliest of equal bests, and the sum of
// the time played. Sorted rows of "account game period score result seconds".
std::string recounted(server::Database& database) {
    // Every result is taken twice, once under its week and once under period -1 for all time. The
    // window has no order for the sum, which therefore covers the whole board, while the row
    // number sorts by score and then by id. Of results 4 and 7 with equal best scores, 4 gets
    // place 1.
    server::Rows rows = database.query(
        "SELECT group_concat(line, char(10)) FROM ("
        "  SELECT account || ' ' || game || ' ' || period || ' ' || score || ' ' || id || ' ' || seconds AS line FROM ("
        "    SELECT account, game, period, score, id, sum(seconds) OVER byBoard AS seconds,"
        "      row_number() OVER (byBoard ORDER BY score DESC, id) AS place"
        "    FROM (SELECT *, week AS period FROM results UNION ALL SELECT *, -1 FROM results)"
        "    WINDOW byBoard AS (PARTITION BY account, game, period))"
        "  WHERE place = 1 ORDER BY line)");
    return rows.next() ? rows.text(0) : "";
}

// Writes the standings that the service maintained in the same columns and order as the recount,
// so that the two strings can be compared whole.
std::string kept(server::Database& database) {
    server::Rows rows = database.query(
        "SELECT group_concat(line, char(10)) FROM ("
        "  SELECT account || ' ' || game || ' ' || period || ' ' || score || ' ' || result || ' ' || seconds AS line"
        "  FROM standings ORDER BY line)");
    return rows.next() ? rows.text(0) : "";
}

// Rounds, retries with other scores and retries after the week has turned, among a few players and games, on a
// file from before the indexes of scores, which gains them as it opens. Of each week's results, the last round's and
// the best are all that is kept.
TEST_F(ServerRanking, KeepsTheStandingsThatAFullRecountGives) {
    const ScratchFolder folder;
    {
        server::Database old(folder / "db");
        old.run("DROP INDEX results_by_score");
        old.run("DROP INDEX results_by_week_score");
    }
    start({.database = folder / "db"});
    // These are copies, which renew their tokens apart from the fixture's own players.
    std::vector<TestPlayer> players{ann_, bob_, player("Cho", "kr")};
    // The loop may draw a report before any start, and each report must be answered with "ok".
    for (TestPlayer& each : players) {
        each.ask("startscores", {{"type", "AC"}});
    }

    // A fixed seed repeats the same steps on each run, so a failing step can be reached again. The
    // upper bits are used because the lower ones of such a generator repeat after short cycles.
    std::uint32_t seed = 7;
    const auto draw = [&](std::uint32_t below) {
        seed = seed * 1'103'515'245 + 12'345;
        return (seed >> 16) % below;
    };
    for (int step = 0; step < 500; ++step) {
        TestPlayer& who = players.at(draw(players.size()));
        // One step in four moves by zero to two days, the others by less than twelve minutes, so
        // 500 steps cross many week ends.
        now_ += draw(4) == 0 ? draw(3) * server::kDay : draw(700);
        // One turn in three skips the start and so retries the player's last round, perhaps in a
        // later week.
        if (draw(3) != 0) {
            who.ask("startscores", {{"type", draw(4) == 0 ? "HW" : "AC"}});
        }
        // With just 40 possible scores, equal bests come up often.
        ASSERT_EQ(who.report(static_cast<int>(draw(40)))["state"], "ok") << "step " << step;
    }
    service_.reset();
    server::Database database(folder / "db");
    EXPECT_EQ(kept(database), recounted(database));
    EXPECT_EQ(
        database.integer("SELECT max(results) FROM (SELECT count(*) AS results FROM results GROUP BY account, game, "
                         "week)"),
        2);
    EXPECT_EQ(database.integer("SELECT count(*) FROM sqlite_schema WHERE name IN ('results_by_score', "
                               "'results_by_week_score')"),
              2);
}

}  // namespace
