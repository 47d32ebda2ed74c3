#pragma once

#include <map>
#include <string>

// The texts that name the games, to the server as well as within the game.
namespace gamecode {

inline constexpr const char* kArchery = "AC";
inline constexpr const char* kClay = "AK";
inline constexpr const char* kBasketball = "BS";
inline constexpr const char* kHurdles = "HW";
inline constexpr const char* kTournament = "TORNAVEL";

}  // namespace gamecode

// What can be bought for a round. The first and second items differ from event to event.
namespace item {

inline constexpr const char* kTime = "time";
inline constexpr const char* kShield = "shield";
inline constexpr const char* kExp = "exp";
inline constexpr const char* kFirst = "item1";
inline constexpr const char* kSecond = "item2";

}  // namespace item

using ItemSelection = std::map<std::string, bool>;

// Each selected item followed by "/", in key order, as the server's records have them.
inline std::string listItems(const ItemSelection& items) {
    std::string list;
    for (const auto& [key, selected] : items) {
        if (selected) {
            list += key + '/';
        }
    }
    return list;
}
