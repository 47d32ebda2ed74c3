/*
 * Sells hearts in five packs, and a day of free play from the sixth button. Both go through pay,
 * which takes the gold and refreshes the hub, and the goods are handed over only when it answers
 * true.
 */
#include "results/shops/HeartShop.h"

#include "foundation/save/NSDefault.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/text/RVLog.h"
#include "foundation/widgets/RVModalAlert.h"
#include "services/java/ML.h"
#include "services/server/Replies.h"
#include "shell/state/Purse.h"

namespace {

struct Offer {
    int gold;
    int hearts;
};

constexpr std::array<Offer, shopframe::kPacks> kOffers{
    {{1'000, 1}, {2'000, 3}, {4'000, 7}, {10'000, 20}, {20'000, 50}}};
constexpr int kFreePlayPrice = 10'000;

void confirmPurchase(const std::string& record) {
    showMessage("COMPLETE!");
    writeLog("buyheart", record);
}

}  // namespace

void HeartShop::init() {
    addFrame({.back = "shop_heartback.png", .packStem = "shop_heart", .lastOffer = "shop_heart6.png"});
}

void HeartShop::buy(std::size_t pack) {
    RV::RVLog("PIER%", pack + 1);
    const Offer& offer = kOffers.at(pack);
    // Opened before pay, so that the gold taken and the hearts given belong to the same
    // transaction.
    const SaveData::Transaction purchase;
    if (pay(offer.gold)) {
        giveHearts(offer.hearts);
        confirmPurchase("하트 " + std::to_string(offer.hearts) + "개 삼 ㅋㅋ");
    }
}

void HeartShop::PIER6() {
    // Asked before any gold is taken, so that free play which is still running is not paid for
    // twice.
    if (purse::hasFreePlay()) {
        showMessage("Already Buying");
        return;
    }
    const SaveData::Transaction purchase;
    if (pay(kFreePlayPrice)) {
        saveData->setKeyValue(savekey::kFreeToday, 1);
        saveData->setKeyValue(savekey::kFreeTodayTime, hub().getCurrentTime_s());
        confirmPurchase("오늘 하트 무료");
    }
    RV::RVLog("PIER6");
}

bool HeartShop::pay(int gold) const {
    // The exact price is enough: 1,000 gold buys the first pack and leaves 0.
    if (NSDefault::getGold() < gold) {
        showMessage(ML::key("require_coin"));
        return false;
    }
    purse::addGold(-gold);
    playSound("usemoney.mp3");
    hub().setGold(NSDefault::getGold());
    return true;
}
