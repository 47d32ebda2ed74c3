#pragma once

#include <cstdint>
#include <vector>

#include "events/hurdles/track/Hurdle.h"

enum class GroundType : std::uint8_t { Stadium = 4 };

// A stretch of track between two gaps, in the map's coordinates.
struct Obstacle final : engine::Object {
    static constexpr int kTileWidth = 100;

    int tileX(int tile) const { return x + kTileWidth * tile; }
    int end() const { return tileX(length); }

    int x = 0;
    int length = 0;  // In tiles.
    int top = 0;
    int tilesMade = 0;
    GroundType ground{};
    std::vector<engine::Sprite*> sprites;  // Of its tiles.
    std::vector<Hurdle> hurdles;
};
