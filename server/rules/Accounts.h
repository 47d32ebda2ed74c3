#pragma once

#include <cstdint>
#include <string>

#include "rules/Basics.h"

namespace server {

class Database;

// Who a request says it comes from.
struct Identity {
    std::string secret;
    std::string device;
    std::string created;
    std::string nick;
    std::string flag;
};

struct Login {
    // Unknown: no account has the identity, and none was made for it.
    enum class Outcome : std::uint8_t { Accepted, Stale, NewAccount, Unknown };

    Outcome outcome = Outcome::Accepted;
    AccountId account = 0;
    // What the account's tokens must carry from now on.
    std::string secret;
    std::string created;
};

class Accounts final {
public:
    explicit Accounts(Database& database) : database_(database) {}

    // An identity whose secret and device do not belong together gets an account of its own, if one may be made.
    Login logIn(const Identity& identity, Seconds now, bool maySignUp = true);

    // The account of a sample rival, which nobody can log in to.
    AccountId rival(const std::string& nick, const std::string& flag);

private:
    Login create(const Identity& identity, Seconds now);
    void rename(AccountId account, std::string_view nick, std::string_view flag);

    Database& database_;
};

}  // namespace server
