/*
 * Builds a currency shop's background, buttons and price labels. Places are measured on the
 * background, so addPrice has to be given the node that add returned.
 */
#include "results/shops/ShopFrame.h"

#include "engine/ui/Menu.h"
#include "foundation/widgets/FittedLabel.h"
#include "foundation/widgets/SystemLabel.h"
#include "shell/common/PanelButtons.h"

using namespace engine;

namespace shopframe {

namespace {

// In the order of the offers: left, then right, row by row from the top.
constexpr std::array<Vec2, kPacks + 1> kButtonPlaces{
    {{71, 199}, {192, 199}, {71, 124}, {192, 124}, {71, 50}, {192, 50}}};
constexpr std::array<Vec2, kPacks> kPricePlaces{{{80, 181}, {200, 181}, {80, 107}, {200, 107}, {80, 32}}};
constexpr float kPriceWidth = 76;

}  // namespace

Sprite* add(Node& shop, const Look& look, const std::array<Handler, kPacks + 1>& offers, Handler close) {
    auto* back = shop.addChild(create<Sprite>(look.back));
    auto* menu = back->addChild(create<Menu>());
    addCloseButton(*menu, std::move(close));
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // The stem "shop_gold" gives shop_gold1.png to shop_gold5.png, and the sixth button takes
        // lastOffer as it stands.
        const std::string picture = i < kPacks ? look.packStem + std::to_string(i + 1) + ".png" : look.lastOffer;
        menu->addChild(create<ImageMenuItem>(picture, offers.at(i)), kButtonPlaces.at(i), 2);
    }
    return back;
}

void addPrice(Node& back, std::size_t pack, const std::string& price) {
    // A price that was cut short would mislead, so it only shrinks.
    shrinkToWidth(*back.addChild(systemLabel(price, 20), kPricePlaces.at(pack), 2), kPriceWidth);
}

}  // namespace shopframe
