#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/Basics.h"

namespace server {

class Database;

struct Standing {
    AccountId account = 0;
    std::string nick;
    std::string flag;
    std::int64_t score = 0;
    // The result that set the score. Of two equal scores the lower one came first, and leads.
    std::int64_t result = 0;
    Seconds playTime = 0;
    std::int64_t rank = 0;
};

// A ranking as one player sees it: the leaders, with that player in the last row when further down.
struct Ranking {
    std::vector<Standing> rows;
    std::int64_t players = 0;
    // 0 for a player who is not in this ranking.
    std::int64_t myRank = 0;
};

struct Country {
    std::string flag;
    std::int64_t score = 0;
    std::int64_t players = 0;
};

// The rounds played, and the weekly and all-time rankings that follow from them.
class Rankings final {
public:
    explicit Rankings(Database& database) : database_(database) {}

    void startRound(AccountId account, std::string_view game, Seconds now);

    // Sets the score of the account's last round, in place of any reported for it before. Gives the week's ranking
    // with the player at the place that this score earns, or nothing when no round was ever started.
    std::optional<Ranking> reportRound(AccountId account, std::int64_t score, Seconds now);

    // Gives a sample rival its one result of the week.
    void enterRival(AccountId rival, std::string_view game, std::int64_t score, Seconds playTime, Seconds now);

    Ranking allTime(AccountId viewer, std::string_view game);

    // The leading countries, by the sum of their players' bests of this week.
    std::vector<Country> countries(std::string_view game, Seconds now);

private:
    struct Board {
        std::string game;
        std::int64_t period = 0;
    };

    struct Result {
        std::int64_t id = 0;
        Board board;
        std::int64_t score = 0;
        Seconds playTime = 0;
    };

    std::optional<Result> findResult(std::int64_t id);
    Result addResult(AccountId account, const Board& week, std::int64_t score, Seconds playTime);
    void foldEarlierResults(AccountId account, const Result& added);
    void removeResult(AccountId account, const Result& result);
    void updateStandings(AccountId account, const Result& result, bool added);

    std::optional<Standing> findStanding(AccountId account, const Board& board);
    std::int64_t rankOf(const Standing& standing, const Board& board);
    Ranking view(const Board& board, std::optional<Standing> mine);

    Database& database_;
};

}  // namespace server
