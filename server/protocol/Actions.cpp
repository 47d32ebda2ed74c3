/*
 * Carries out one command for a logged-in player. carryOut looks the action's name up in a table
 * and calls its handler, which reads the parameters, uses the visit's time, content or database as
 * it needs, and answers with a JSON object built by ok or refusal. No player's state is kept here
 * between calls. Service runs a request's commands in order inside one transaction, so a handler
 * works on what earlier commands of the same request wrote.
 */
#include "protocol/Actions.h"

#include <limits>
#include <map>

#include "rules/Content.h"
#include "rules/GiftCodes.h"
#include "rules/Inbox.h"
#include "rules/Rankings.h"
#include "storage/Database.h"

namespace server {
namespace {

using JsonBox::Array;
using JsonBox::Object;

// The game reads every number as an int.
constexpr std::int64_t kLargestNumber = std::numeric_limits<int>::max();

constexpr std::string_view kAdCategory = "housead";
constexpr std::string_view kUpdateCategory = "update";
// Also names the inbox that addCpiEvent posts to and getCpiList reads, so getRequests finds an
// earned reward under this same category.
constexpr std::string_view kRewardCategory = "cpievent";

// The game's log categories are single words, 14 bytes at most, and its logs a few words, 29 bytes at most.
constexpr std::size_t kMaxLogCategoryBytes = 32;
constexpr std::size_t kMaxLogBytes = 256;
constexpr std::int64_t kLogsKept = 50;

Object ok(Object answer = {}) {
    answer["state"] = "ok";
    return answer;
}

// A refusal is an ordinary answer and throws nothing, so it undoes no write and the request's
// other commands still run. A handler must check its input before it changes anything.
Object refusal(std::string_view reason) {
    return {{"state", "error"}, {"errorMsg", reason}};
}

// Without an integer limit the list is unbounded. With limit 2, lists of 0 and 1 rows have room
// and a list of 2 has not; a limit of 0 or less keeps the list empty.
bool hasRoom(const Array& list, const Object& param) {
    return !param["limit"].isInteger() || std::ssize(list) < param["limit"].getInt64();
}

// Joined as they stand, so the visit's address must already end in any separator it needs.
std::string addressOf(const std::string& picture, const Visit& visit) {
    return std::string(visit.pictureAddress) + picture;
}

// Account ids stay on the server: a player's own row is marked by "isme" instead.
Object rankingAnswer(const Ranking& ranking, const Visit& visit) {
    Array list;
    for (const Standing& row : ranking.rows) {
        list.emplace_back(Object{{"nick", row.nick},
                                 {"flag", row.flag},
                                 {"score", row.score},
                                 {"rank", row.rank},
                                 {"playtime", row.playTime},
                                 {"isme", row.account == visit.account}});
    }
    return ok({{"list", std::move(list)},
               {"alluser", ranking.players},
               {"myrank", ranking.myRank},
               {"timestamp", visit.now}});
}

Object getWeek(const Object& /*param*/, const Visit& visit) {
    return ok({{"week", weekAt(visit.now)}, {"lefttime", timeLeftInWeek(visit.now)}});
}

Object timestamp(const Object& /*param*/, const Visit& visit) {
    return ok({{"timestamp", visit.now}});
}

// getScores names no game, so the round recorded here is what ties a later score to one.
Object startScores(const Object& param, const Visit& visit) {
    const std::string& game = param["type"].getString();
    if (!isGame(game)) {
        return refusal("unknown game");
    }
    Rankings(visit.database).startRound(visit.account, game, visit.now);
    return ok();
}

Object getScores(const Object& param, const Visit& visit) {
    const std::int64_t score = param["score"].getInt64();
    // The score read above counts only once it is known to be an integer. Both ends are allowed: 0
    // and 2147483647 pass, 2147483648 is refused.
    if (!param["score"].isInteger() || score < 0 || score > kLargestNumber) {
        return refusal("not a score");
    }
    const auto ranking = Rankings(visit.database).reportRound(visit.account, score, visit.now);
    return ranking ? rankingAnswer(*ranking, visit) : refusal("no round was started");
}

Object getMaxScores(const Object& param, const Visit& visit) {
    const std::string& game = param["type"].getString();
    if (!isGame(game)) {
        return refusal("unknown game");
    }
    return rankingAnswer(Rankings(visit.database).allTime(visit.account, game), visit);
}

Object getFlagRanks(const Object& param, const Visit& visit) {
    const std::string& game = param["type"].getString();
    if (!isGame(game)) {
        return refusal("unknown game");
    }
    Array list;
    for (const Country& country : Rankings(visit.database).countries(game, visit.now)) {
        // A country's score can outgrow what the game can read, so 3000000000 is sent as
        // 2147483647.
        list.emplace_back(Object{
            {"flag", country.flag}, {"score", std::min(country.score, kLargestNumber)}, {"user", country.players}});
    }
    return ok({{"list", std::move(list)}});
}

// An account keeps its newest entries only, older ones going as new ones come.
Object writeLog(const Object& param, const Visit& visit) {
    const std::string& category = param["category"].getString();
    const std::string& log = param["log"].getString();
    if (category.size() > kMaxLogCategoryBytes || log.size() > kMaxLogBytes) {
        return refusal("log too long");
    }
    visit.database.run("INSERT INTO logs VALUES (?, ?, ?, ?)", visit.account, visit.now, category, log);
    // Run after the insert, so the new entry counts among the 50 kept. Newest first, OFFSET 50
    // lands on the 51st entry, and that one and all below it go: with rowids 1 to 51, only 1 is
    // deleted. With 50 or fewer the subquery gives NULL, the comparison is not true and nothing
    // goes. INDEXED BY makes the statement fail if the index is missing.
    visit.database.run(
        "DELETE FROM logs INDEXED BY logs_of_account WHERE account = ?1 AND rowid <= "
        "(SELECT rowid FROM logs INDEXED BY logs_of_account WHERE account = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
        visit.account, kLogsKept);
    return ok();
}

Object useGiftCode(const Object& param, const Visit& visit) {
    const GiftCodes::Gift gift =
        GiftCodes(visit.database, visit.content).redeem(visit.account, param["giftcode"].getString(), visit.now);
    // The state is "ok" whatever became of the code; the game learns that from "resultcode". This
    // is the enum's own number, so renumbering GiftCodes' outcomes changes what the game is told.
    return ok({{"resultcode", static_cast<int>(gift.outcome)}, {"category", "gold"}, {"value", gift.gold}});
}

// The subject is the key under which the inbox tracks the offer for an account; userData is what
// the game receives.
struct Offer {
    std::string subject;
    Object userData;
};

// All that a category's requests can be about. A request whose subject has left the content is no longer listed.
std::vector<Offer> offersOf(std::string_view category, const Visit& visit) {
    const Content& content = visit.content;
    std::vector<Offer> offers;
    if (category == kAdCategory) {
        for (const Content::HouseAd& ad : content.houseAds) {
            offers.push_back({ad.id, {{"aid", ad.id}, {"image", addressOf(ad.picture, visit)}, {"storeid", ad.link}}});
        }
    } else if (category == kRewardCategory) {
        for (const Content::App& app : content.apps) {
            offers.push_back({app.id, {{"aid", app.id}, {"reward", std::to_string(app.reward)}}});
        }
    } else if (category == kUpdateCategory && content.update) {
        // The version is the subject, so version 7 is tracked apart from version 6.
        const auto [version, need] = *content.update;
        offers.push_back({std::to_string(version), {{"version", version}, {"need", need}}});
    }
    // An unknown category ends here with no offers, which getRequests answers with an empty list.
    return offers;
}

Object getRequests(const Object& param, const Visit& visit) {
    const std::string& category = param["category"].getString();
    Inbox inbox(visit.database, visit.account, category);
    Array list;
    for (const Offer& offer : offersOf(category, visit)) {
        // Rewards have to be earned; the rest goes to everyone.
        if (category != kRewardCategory) {
            // Must come before the look-up below, so that a player's first ask already finds the
            // request. It also runs for offers that the limit then leaves out.
            inbox.post(offer.subject);
        }
        const std::int64_t request = inbox.waiting(offer.subject);
        if (request == 0 || !hasRoom(list, param)) {
            continue;
        }
        list.emplace_back(Object{{"rid", request}, {"userdata", offer.userData}});
        // Only requests that made it into this answer are removed. With limit 1 and two waiting,
        // the second is left for a later ask.
        if (param["autoremove"].getBoolean()) {
            Inbox::remove(visit.database, visit.account, request);
        }
    }
    return ok({{"list", std::move(list)}});
}

Object removeRequest(const Object& param, const Visit& visit) {
    Inbox::remove(visit.database, visit.account, param["rid"].getInt64());
    return ok();
}

// No store tells this server of an installation, so the visit to the app's page earns the reward.
Object addCpiEvent(const Object& param, const Visit& visit) {
    const std::string& id = param["aid"].getString();
    // A reward is only posted here, to wait in the inbox until getRequests lists it. A house ad is
    // accepted too but earns nothing, and any other id is refused before a write.
    if (std::ranges::count(visit.content.apps, id, &Content::App::id) > 0) {
        Inbox(visit.database, visit.account, kRewardCategory).post(id);
    } else if (std::ranges::count(visit.content.houseAds, id, &Content::HouseAd::id) == 0) {
        return refusal("unknown app");
    }
    return ok({{"callback", param["callback"].getString()}});
}

Object getCpiList(const Object& param, const Visit& visit) {
    const Inbox rewards(visit.database, visit.account, kRewardCategory);
    bool rewardWaits = false;
    Array list;
    for (const Content::App& app : visit.content.apps) {
        // Looked at for each app before the limit applies, so "reward" is true even when the app
        // whose reward waits is not listed.
        rewardWaits = rewardWaits || rewards.waiting(app.id) != 0;
        // A row promises gold, so an app leaves the list once its reward is taken.
        if (hasRoom(list, param) && !rewards.wasRemoved(app.id)) {
            list.emplace_back(Object{{"id", app.id},
                                     {"title", app.title},
                                     {"descript", app.description},
                                     {"iconimg", addressOf(app.icon, visit)},
                                     {"store", app.link},
                                     {"reward", std::to_string(app.reward)}});
        }
    }
    return ok({{"list", std::move(list)}, {"reward", rewardWaits}});
}

}  // namespace

// Names must match exactly, and one that is not in the table is refused rather than thrown on. A
// new handler can be reached only once it has an entry here.
Object carryOut(const Command& command, const Visit& visit) {
    static const std::map<std::string_view, Object (*)(const Object&, const Visit&)> kActions{
        {"getweek", getWeek},           {"timestamp", timestamp},
        {"startscores", startScores},   {"getscores", getScores},
        {"getmaxscores", getMaxScores}, {"getflagranks", getFlagRanks},
        {"writelog", writeLog},         {"usegiftcode", useGiftCode},
        {"getrequests", getRequests},   {"removerequest", removeRequest},
        {"addcpievent", addCpiEvent},   {"getcpilist", getCpiList},
    };
    const auto action = kActions.find(command.action);
    return action != kActions.end() ? action->second(command.param, visit) : refusal("unknown action");
}

}  // namespace server
