#pragma once

#include "engine/scene/Sprite.h"
#include "foundation/sound/RVSoundEngine.h"
#include "results/shops/ShopFrame.h"
#include "shell/hub/UIColleague.h"
#include "shell/hub/UIMediator.h"

// The base of the gold, ruby and heart shops, and their factory. Their buttons are named after the store's products.
template <class Shop>
class CurrencyShop : public engine::Sprite, public UIColleague {
public:
    static Shop* node(UIMediator* mediator) { return makePanel<Shop>(mediator); }

protected:
    engine::Sprite* addFrame(const shopframe::Look& look) {
        return shopframe::add(
            *this, look,
            {button(&CurrencyShop::PIER1), button(&CurrencyShop::PIER2), button(&CurrencyShop::PIER3),
             button(&CurrencyShop::PIER4), button(&CurrencyShop::PIER5), button(&CurrencyShop::PIER6)},
            button(&CurrencyShop::CLOSE));
    }

private:
    virtual void buy(std::size_t pack) = 0;

    void PIER1() { buy(0); }
    void PIER2() { buy(1); }
    void PIER3() { buy(2); }
    void PIER4() { buy(3); }
    void PIER5() { buy(4); }
    virtual void PIER6() = 0;
    void CLOSE() { this->hub().showRankWithMenu(); }

    // Every button clicks before it acts.
    shopframe::Handler button(void (CurrencyShop::*handler)()) {
        return [this, handler] {
            playSound("select.mp3");
            (this->*handler)();
        };
    }

    CurrencyShop() = default;
    friend Shop;
};
