/*
 * Draws the stored country's flag into a parent node and opens a scene of flags when it is
 * touched. offer() only opens the picker and hands it the caller's callback; the button changes
 * when choose() is called with a country, which stores it and redraws from the store. The parent
 * is kept by reference and must outlive the button.
 */
#include "shell/options/FlagButton.h"

#include <array>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "foundation/save/NSDefault.h"
#include "foundation/widgets/NodeUtil.h"
#include "foundation/widgets/RVImageSelector.h"

using namespace engine;

namespace {

// clang-format off
constexpr std::array<const char*, 228> kFlagNames{
    "ad", "ae", "af", "ag", "ai", "al", "am", "an", "ao", "aq", "ar", "as", "at", "au", "aw", "ax", "az", "ba", "bb",
    "bd", "be", "bf", "bg", "bh", "bi", "bj", "bl", "bm", "bn", "bo", "br", "bs", "bt", "bw", "by", "bz", "ca", "cd",
    "cf", "cg", "ch", "ci", "cl", "cm", "cn", "co", "cr", "cu", "cv", "cy", "cz", "de", "dj", "dk", "dm", "do", "dz",
    "ec", "ee", "eg", "eh", "eng", "er", "es", "et", "fi", "fj", "fk", "fm", "fo", "fr", "ga", "gb", "gd", "ge",
    "gg", "gh", "gl", "gm", "gn", "gq", "gr", "gs", "gt", "gu", "gw", "gy", "hk", "hn", "hr", "ht", "hu", "id", "ie",
    "il", "im", "in", "iq", "ir", "is", "it", "je", "jm", "jo", "jp", "ke", "kg", "kh", "ki", "km", "kn", "kp", "kr",
    "kv", "kw", "ky", "kz", "la", "lb", "lc", "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "me",
    "mg", "mh", "mk", "ml", "mm", "mn", "mo", "mp", "mr", "ms", "mt", "mu", "mv", "mw", "mx", "my", "mz", "na", "ne",
    "nf", "ng", "ni", "nl", "no", "np", "nr", "nz", "om", "pa", "pe", "pg", "ph", "pk", "pl", "pn", "pr", "ps", "pt",
    "pw", "py", "qa", "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sco", "sd", "se", "sg", "sh", "si", "sk", "sl",
    "sm", "sn", "so", "sr", "st", "sv", "sy", "sz", "tc", "td", "tg", "th", "tj", "tl", "tm", "tn", "to", "tr", "tt",
    "tv", "tw", "tz", "ua", "ug", "us", "uy", "uz", "vc", "ve", "vg", "vi", "vn", "vt", "vu", "wal", "ws", "ye",
    "za", "zm", "zw",
};
// clang-format on

constexpr Color kPickerBackground{27, 47, 78};

}  // namespace

FlagButton::FlagButton(Node& parent, Vec2 place) : parent_(parent), place_(place) {
    showStoredCountry();
}

void FlagButton::offer(const Touch& touch, std::function<void(const std::string&)> imageClick) const {
    // A country without a picture leaves flag_ null, so that is tested before the touch is
    // compared.
    if (!flag_ || !flag_->covers(touch.location)) {
        return;
    }
    auto* picker = create<RVImageSelector>();
    // Names go in without a file ending, which showStoredCountry() adds itself.
    picker->items.assign(kFlagNames.begin(), kFlagNames.end());
    picker->loadImageList(std::move(imageClick));

    auto* scene = create<Scene>(create<ColorLayer>(kPickerBackground));
    scene->addChild(picker);
    // Pushed on top instead of replacing the running scene, so the screen that owns the button and
    // the callback is still there when a flag is picked.
    Director::get().pushScene(scene);
}

void FlagButton::choose(const std::string& country) {
    NSDefault::setCountry(country);
    showStoredCountry();
}

void FlagButton::showStoredCountry() {
    // The old flag goes first, or the new one would be drawn over it. The pointer is then
    // overwritten below in every case.
    if (flag_) {
        flag_->removeFromParent();
    }
    const std::string country = NSDefault::getCountry();
    // No stored country gives the unknown flag, while "jp" asks the atlas for "jp.png".
    flag_ = country.empty() ? create<Sprite>("unknown_flag.png") : RV::spriteWithSpriteFrameName(country + ".png");
    // The lookup can come back null, and then nothing is added.
    if (flag_) {
        parent_.addChild(flag_, place_, 100)->setScale(1.3F);
    }
}
