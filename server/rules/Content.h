#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// All that the server's keeper chooses. README.md describes the file.
struct Content {
    struct Rival {
        std::string nick;
        std::string flag;
        int playTime = 0;
        std::map<std::string, int> scoreByGame;
    };

    struct GiftCode {
        std::string code;
        int gold = 0;
    };

    struct HouseAd {
        std::string id;
        std::string picture;
        std::string link;
    };

    struct Update {
        int version = 0;
        int need = 0;
    };

    struct App {
        std::string id;
        std::string title;
        std::string description;
        std::string icon;
        std::string link;
        int reward = 0;
    };

    // Throws std::runtime_error, naming the member at fault.
    static Content parse(std::string_view json);

    // Whether an advertisement or an app uses the picture.
    bool showsPicture(std::string_view name) const;

    std::vector<Rival> rivals;
    std::vector<GiftCode> giftCodes;
    std::vector<HouseAd> houseAds;
    std::optional<Update> update;
    std::vector<App> apps;
    std::map<std::string, std::string, std::less<>> profilePictures;
};

}  // namespace server
