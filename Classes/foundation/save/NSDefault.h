#pragma once

#include <string>
#include <string_view>

// The most used values of the save store, with their types and defaults.
class NSDefault final {
public:
    NSDefault() = delete;

    static int getGold();
    static int getRuby();

    static std::string getUserName();
    static void setUserName(std::string_view name);
    static std::string getCountry();
    static void setCountry(std::string_view country);

    static void incGoldMedal();
    static void incSilverMedal();
    static void incCopperMedal();
    static void incTop10Medal();

    static void incArcherCount();
    static void incClayCount();
    static void incBasketCount();
    static void incHurdleCount();

    // Whether more than `interval` seconds have passed since the setter noted a heart sent to that friend.
    static bool getIsSendable(std::string_view friendId, int interval);
    static void setIsSendable(std::string_view friendId);
    // The same for invitations.
    static bool getIsInvitable(std::string_view friendId, int interval);
    static void setIsInvitable(std::string_view friendId);
};
