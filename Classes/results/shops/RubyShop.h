#pragma once

#include <string>

#include "results/shops/CurrencyShop.h"

// Sells rubies through the app store, and leads to the gift codes.
class RubyShop final : public CurrencyShop<RubyShop> {
public:
    void init();

private:
    void buy(std::size_t pack) override;
    void PIER6() override;
    // Needs no shop: the player has paid, and may have left the hub by the time the store says so.
    static void finishedPurchase(const std::string& productId, int resultCode);
};
