#pragma once

#include <cstdint>

#include "rules/Basics.h"
#include "rules/Content.h"

namespace server {

class Database;

// Each player may redeem each code once, and one code an hour.
class GiftCodes final {
public:
    // The numbers are the game's.
    enum class Outcome : std::uint16_t { Granted = 100, TooSoon = 870, Unknown = 880, AlreadyUsed = 890 };

    struct Gift {
        Outcome outcome = Outcome::Unknown;
        int gold = 0;
    };

    GiftCodes(Database& database, const Content& content) : database_(database), content_(content) {}

    Gift redeem(AccountId account, std::string_view typed, Seconds now);

private:
    Database& database_;
    const Content& content_;
};

}  // namespace server
