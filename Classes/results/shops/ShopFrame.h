#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

// The layout that the currency shops share: five packs and one other offer, in two columns and three rows.
namespace shopframe {

inline constexpr std::size_t kPacks = 5;

struct Look {
    const char* back;
    const char* packStem;  // A pack's picture is this, its number and ".png".
    const char* lastOffer;
};

using Handler = std::function<void()>;

// Gives the background, which is the parent of everything else.
engine::Sprite* add(engine::Node& shop, const Look& look, const std::array<Handler, kPacks + 1>& offers, Handler close);

// For a shop whose prices are not part of its pictures.
void addPrice(engine::Node& back, std::size_t pack, const std::string& price);

}  // namespace shopframe
