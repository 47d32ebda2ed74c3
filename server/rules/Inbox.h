#pragma once

#include "rules/Basics.h"

namespace server {

class Database;

// The requests of one category that wait for one player: advertisements, update notices or rewards.
// Each is about a subject, and no subject is posted to a player twice.
class Inbox final {
public:
    Inbox(Database& database, AccountId account, std::string_view category)
        : database_(database), account_(account), category_(category) {}

    void post(std::string_view subject);

    // The id of the subject's request while it waits, else 0.
    std::int64_t waiting(std::string_view subject) const;
    bool wasRemoved(std::string_view subject) const;

    // Leaves other players' requests alone.
    static void remove(Database& database, AccountId account, std::int64_t request);

private:
    Database& database_;
    AccountId account_;
    std::string_view category_;
};

}  // namespace server
