/*
 * Sells rubies through the app store: init fetches the prices and writes them on the packs, buy
 * starts a purchase, and finishedPurchase credits the rubies when the store answers. One product
 * table serves all three, and its order must match the buttons, since a pack's index picks its id.
 */
#include "results/shops/RubyShop.h"

#include <algorithm>

#include "foundation/save/NSDefault.h"
#include "foundation/text/RVLog.h"
#include "json/JsonBox.h"
#include "services/java/JNIRelper.h"
#include "services/server/Replies.h"
#include "shell/hub/IntroHead.h"
#include "shell/state/GameSystem.h"
#include "shell/state/Purse.h"

namespace {

struct Product {
    const char* id;
    int rubies;
};

// No button offers the last, but the store may report it.
constexpr std::array<Product, shopframe::kPacks + 1> kProducts{
    {{"pier1", 10}, {"pier2", 25}, {"pier3", 40}, {"pier4", 90}, {"pier5", 200}, {"pier6", 750}}};

constexpr const char* kPriceQuery = "cbqj6/zpfh9/ekcf5/bwii6/lbib6/vogz0";

}  // namespace

void RubyShop::init() {
    Sprite* back = addFrame({.back = "shop_rubyback.png", .packStem = "shop_ruby", .lastOffer = "option_giftcode.png"});
    const JsonBox::Value prices = JsonBox::parse(JNIRelper::getInstance()->callJava_getPrice(kPriceQuery));
    // Ends before the table's last product, which has no button to carry a price.
    for (std::size_t pack = 0; pack < shopframe::kPacks; ++pack) {
        shopframe::addPrice(*back, pack, prices[kProducts.at(pack).id].getString());
    }
}

void RubyShop::buy(std::size_t pack) {
    JNIRelper::getInstance()->callJava_buyItem(kProducts.at(pack).id, finishedPurchase);
}

void RubyShop::PIER6() {
    hub().showGiftCode();
}

// The store names a product only when it was bought, so the result code decides nothing.
void RubyShop::finishedPurchase(const std::string& productId, int resultCode) {
    // An id that is not in the table adds no rubies, but is still logged below.
    if (const auto* product = std::ranges::find(kProducts, productId, &Product::id); product != kProducts.end()) {
        purse::addRubies(product->rubies);
    }
    // The header only displays the balance, which has already been changed, so nothing is lost
    // without one.
    if (playInfo->header) {
        playInfo->header->setRuby(NSDefault::getRuby());
    }
    writeLog("inapp", productId);
    RV::RVLog("itemName % resultCode %", productId, resultCode);
}
