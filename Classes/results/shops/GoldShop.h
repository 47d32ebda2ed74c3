#pragma once

#include "results/shops/CurrencyShop.h"

// Sells gold for rubies, and leads to the apps that earn gold.
class GoldShop final : public CurrencyShop<GoldShop> {
public:
    void init();

private:
    void buy(std::size_t pack) override;
    void PIER6() override;
};
