/*
 * Trades rubies for gold in five fixed packs, and opens the hub's list of other apps from the
 * sixth button. A purchase changes both balances first and then copies them to the hub.
 */
#include "results/shops/GoldShop.h"

#include "foundation/save/NSDefault.h"
#include "foundation/save/SaveData.h"
#include "foundation/text/RVLog.h"
#include "foundation/widgets/RVModalAlert.h"
#include "services/java/ML.h"
#include "services/server/Replies.h"
#include "shell/state/Purse.h"

namespace {

struct Offer {
    int rubies;
    int gold;
};

constexpr std::array<Offer, shopframe::kPacks> kOffers{
    {{10, 10'000}, {25, 25'000}, {40, 40'000}, {90, 90'000}, {200, 200'000}}};

}  // namespace

void GoldShop::init() {
    addFrame({.back = "shop_goldback.png", .packStem = "shop_gold", .lastOffer = "shop_gold6.png"});
}

void GoldShop::buy(std::size_t pack) {
    RV::RVLog("PIER%", pack + 1);
    // Pack 0 costs 10 rubies and pack 4 costs 200. An index past the last throws.
    const Offer& offer = kOffers.at(pack);
    if (NSDefault::getRuby() < offer.rubies) {
        showMessage(ML::key("require_ruby"));
        return;
    }
    // Lives until the function returns, so that both balance changes fall within it.
    const SaveData::Transaction purchase;
    purse::addRubies(-offer.rubies);
    purse::addGold(offer.gold);
    hub().setGold(NSDefault::getGold());
    hub().setRuby(NSDefault::getRuby());
    showMessage("COMPLETE!");
    writeLog("buygold", std::to_string(offer.gold));
}

void GoldShop::PIER6() {
    hub().showMoreApps();
    RV::RVLog("PIER6");
    writeLog("buygold", "모어앱으로 갔음ㅋㅋ");
}
