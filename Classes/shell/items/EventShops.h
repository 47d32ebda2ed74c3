/*
 * Defines the four event shops as pure data: each supplies a kStock with its game code and two
 * event items, and inherits everything else. The shared factory creates the shop, sets the
 * mediator and then builds the menu from that stock. The template takes the shop itself as its
 * parameter, so node() returns the exact type.
 */
#pragma once

#include "shell/items/GameShop.h"

// Gives the shop T, which has a kStock, its factory. A shop made only to price a restart has no mediator.
template <class T>
class EventShop : public GameShop {
public:
    static T* node(UIMediator* mediator) {
        T* shop = engine::create<T>();
        shop->setMediator(mediator);
        shop->initMenu(T::kStock);
        return shop;
    }

private:
    // Private with T as a friend, so a class that names another shop as its T does not compile.
    EventShop() = default;
    friend T;
};

class ArcheryShop final : public EventShop<ArcheryShop> {
public:
    static constexpr Stock kStock{
        gamecode::kArchery, {"item_wind1.png", "windvalue"}, {"item_vibration1.png", "noshake"}};
};

class ClayShop final : public EventShop<ClayShop> {
public:
    static constexpr Stock kStock{gamecode::kClay, {"item_bird1.png", "nobird"}, {"item_large1.png", "expand"}};
};

class BasketShop final : public EventShop<BasketShop> {
public:
    static constexpr Stock kStock{
        gamecode::kBasketball, {"item_tipin1.png", "tipin"}, {"item_longguide1.png", "longguide"}};
};

class HurdleShop final : public EventShop<HurdleShop> {
public:
    static constexpr Stock kStock{
        gamecode::kHurdles, {"item_highhurdle1.png", "nohighhurdle"}, {"item_wideview1.png", "wide"}};
};
