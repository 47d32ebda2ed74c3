#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "json/JsonBox.h"

// Where a panel has its ten rows. The columns are the same on every panel but for the last.
struct RankingGrid {
    static constexpr int kRows = 10;
    // Of the lowest row, on any panel.
    static constexpr float kRowHeight = 17;

    static constexpr RankingGrid evenlyFrom(float top) {
        RankingGrid grid{};
        for (int row = 0; row < kRows; ++row) {
            grid.rowY[row] = top - kRowHeight * static_cast<float>(row);
        }
        return grid;
    }

    std::array<float, kRows> rowY;
    float timeX = 244;
};

// Draws the rows of a ranking reply onto the panel, the player's own in red. Answers the score in that row, or 0 when
// it is not among them.
int drawRankingRows(engine::Node& panel, const RankingGrid& grid, const JsonBox::Object& reply);

// The number of players in the whole ranking.
engine::Node* drawPlayerCount(engine::Node& panel, engine::Vec2 place, const JsonBox::Object& reply);

std::string playTimeText(int seconds);
