/*
 * Turns the keeper's JSON text into a Content, or throws at the first slip. Field pairs a value
 * with its path, and each step down through operator[] lengthens that path, so a complaint can
 * name the exact spot. The read functions build one entry each and are handed to list, which walks
 * the array, while parse fills the result section by section.
 */
#include "rules/Content.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <stdexcept>

#include "json/JsonBox.h"
#include "rules/Basics.h"

namespace server {
namespace {

// A value and where in the file it stands. The file is written by hand, so a slip is reported, not read as empty.
class Field final {
public:
    // Holds a reference, so the parsed document must outlive the Field; parse keeps it in a local
    // until it returns.
    Field(const JsonBox::Value& value, std::string path) : value_(value), path_(std::move(path)) {}

    // A missing member yields a null value and no error, so that whole sections can be left out;
    // text and number refuse it where it is required.
    Field operator[](const std::string& name) const { return {value_[name], path_ + "." + name}; }

    bool isGiven() const { return !value_.isNull(); }

    void require(bool condition, const std::string& complaint) const {
        if (!condition) {
            throw std::runtime_error(path_ + " " + complaint);
        }
    }

    std::string text() const {
        // Values of another type give an empty string here, so this one check also catches a
        // missing member or a number.
        require(!value_.getString().empty(), "must be a text that is not empty");
        return value_.getString();
    }

    int number() const {
        // Checked in 64 bits before it is narrowed: 2147483648 is refused and cannot wrap to a
        // negative int.
        const std::int64_t number = value_.getInt64();
        require(value_.isInteger() && number >= 0 && number <= std::numeric_limits<int>::max(),
                "must be a whole number from 0 to 2147483647");
        return value_.getInt();
    }

    // It goes into addresses and paths as it is.
    std::string fileName() const {
        // The parameter is unsigned because isalnum is undefined for the negative values that a
        // plain char can have outside ASCII.
        const auto isSafe = [](unsigned char c) { return std::isalnum(c) != 0 || c == '.' || c == '_' || c == '-'; };
        require(std::ranges::all_of(text(), isSafe), "must be a file name of letters, digits, '.', '_' and '-'");
        return text();
    }

    std::vector<std::string> names() const {
        // Null passes as an object without members, so an absent section has no names.
        require(value_.isObject() || !isGiven(), "must be an object");
        std::vector<std::string> names;
        for (const auto& member : value_.getObject()) {
            names.push_back(member.first);
        }
        return names;
    }

    void allowOnly(const std::set<std::string_view>& known) const {
        for (const std::string& name : names()) {
            (*this)[name].require(known.contains(name), "is not known");
        }
    }

    // Reads a list whose entries are told apart by their member `key`.
    template <typename Entry>
    std::vector<Entry> list(const std::string& key, Entry (*read)(const Field&)) const {
        require(value_.isArray() || !isGiven(), "must be a list");
        std::vector<Entry> entries;
        std::set<std::string> keys;
        for (const JsonBox::Value& element : value_.getArray()) {
            // Every earlier entry has been pushed by now, so the size is this entry's index: a
            // second rival without a flag is reported at content.rivals[1].flag.
            const Field entry(element, path_ + "[" + std::to_string(entries.size()) + "]");
            entry[key].require(keys.insert(entry[key].text()).second, "is used twice");
            entries.push_back(read(entry));
        }
        return entries;
    }

private:
    const JsonBox::Value& value_;
    std::string path_;
};

Content::Rival readRival(const Field& field) {
    Content::Rival rival{
        .nick = field["nick"].text(), .flag = field["flag"].text(), .playTime = field["playTime"].number()};
    const Field scores = field["scores"];
    scores.allowOnly({kGames.begin(), kGames.end()});
    for (const std::string& game : scores.names()) {
        rival.scoreByGame[game] = scores[game].number();
    }
    return rival;
}

Content::GiftCode readGiftCode(const Field& field) {
    return {.code = field["code"].text(), .gold = field["gold"].number()};
}

Content::HouseAd readHouseAd(const Field& field) {
    return {.id = field["id"].text(), .picture = field["picture"].fileName(), .link = field["link"].text()};
}

Content::App readApp(const Field& field) {
    return {.id = field["id"].text(),
            .title = field["title"].text(),
            .description = field["description"].text(),
            .icon = field["icon"].fileName(),
            .link = field["link"].text(),
            .reward = field["reward"].number()};
}

}  // namespace

Content Content::parse(std::string_view json) {
    const JsonBox::Value document = JsonBox::parse(json);
    const Field root(document, "content");
    // Comes before allowOnly, which would let a document of null pass as an empty object.
    root.require(document.isObject(), "is not a JSON object");
    root.allowOnly({"rivals", "giftCodes", "houseAds", "update", "apps", "profilePictures"});

    Content content;
    content.rivals = root["rivals"].list("nick", readRival);
    content.giftCodes = root["giftCodes"].list("code", readGiftCode);
    content.houseAds = root["houseAds"].list("id", readHouseAd);
    content.apps = root["apps"].list("id", readApp);
    // Leaving the update out keeps the optional empty. Once it is given both numbers are required,
    // so an empty object fails at content.update.version.
    if (const Field update = root["update"]; update.isGiven()) {
        content.update = Update{.version = update["version"].number(), .need = update["need"].number()};
    }
    const Field pictures = root["profilePictures"];
    for (const std::string& user : pictures.names()) {
        content.profilePictures[user] = pictures[user].fileName();
    }
    return content;
}

// The name must match exactly, case included; a picture used only as a profile picture does not
// count.
bool Content::showsPicture(std::string_view name) const {
    return std::ranges::count(houseAds, name, &HouseAd::picture) + std::ranges::count(apps, name, &App::icon) > 0;
}

}  // namespace server
