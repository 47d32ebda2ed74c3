#pragma once

#include "results/shops/CurrencyShop.h"

// Sells hearts, and a day of rounds that use none, for gold.
class HeartShop final : public CurrencyShop<HeartShop> {
public:
    void init();

private:
    void buy(std::size_t pack) override;
    void PIER6() override;
    // Takes the gold, or else tells the player that there is too little.
    bool pay(int gold) const;
};
