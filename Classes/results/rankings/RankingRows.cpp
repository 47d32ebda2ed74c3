/*
 * Draws the entries of a ranking reply onto a panel, one line each, and picks out the player's own
 * score on the way. The grid supplies the rows' heights and the time column, while the other
 * columns are fixed here. The nodes become children of the panel.
 */
#include "results/rankings/RankingRows.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "foundation/text/RV_Util.h"
#include "foundation/widgets/FittedLabel.h"
#include "foundation/widgets/NodeUtil.h"
#include "foundation/widgets/SystemLabel.h"

using namespace engine;

namespace {

constexpr float kRankX = 15;
constexpr float kFlagX = 40;
constexpr float kNickX = 52;
constexpr float kScoreX = 220;
// Between a name and the score after it.
constexpr float kNickGap = 4;
constexpr float kTextSize = 12;
constexpr int kRowZ = 2;
constexpr Color kOwnRow{255, 0, 0};

void drawRow(Node& panel, const JsonBox::Value& row, float y, float timeX) {
    const bool isMine = row["isme"].getBoolean();
    const Color ink = isMine ? kOwnRow : kBlack;
    const auto addText = [&](const std::string& text, float x) {
        return panel.addChild(systemLabel(text, kTextSize, ink), {x, y}, kRowZ);
    };

    // The panel's picture has medals for the first three.
    if (const int rank = row["rank"].getInt(); rank < 1 || rank > 3) {
        addText(std::to_string(rank), kRankX);
    }
    // A flag without a picture is left out, and the rest of the row is still drawn.
    if (Sprite* flag = RV::spriteWithSpriteFrameName(row["flag"].getString() + ".png")) {
        panel.addChild(flag, {kFlagX, y}, kRowZ)->setScale(0.9F);
    }

    // The name has the room that the score leaves it.
    auto* score = create<BitmapLabel>(std::to_string(row["score"].getInt()), "rankscore.fnt");
    // The score ends at x 220 and grows leftwards, so one that is 40 wide leaves 220 - 40 - 4 - 52
    // = 124 for the name. That is why the score is created before the name.
    const float nickWidth = kScoreX - score->size().width - kNickGap - kNickX;
    panel.addChild(shortenedLabel(row["nick"].getString(), kTextSize, ink, nickWidth, RankingGrid::kRowHeight),
                   {kNickX, y}, kRowZ);

    panel.addChild(score, {kScoreX, y}, kRowZ)->setAnchor({1, 0.5F});
    score->setColor(isMine ? kOwnRow : kWhite);

    addText(playTimeText(row["playtime"].getInt()), timeX);
}

}  // namespace

int drawRankingRows(Node& panel, const RankingGrid& grid, const JsonBox::Object& reply) {
    const JsonBox::Array& rows = reply["list"].getArray();
    int ownScore = 0;
    // The shorter of the two sets the end: a long reply stops at the grid's last row, and a short
    // one leaves rows blank.
    for (std::size_t i = 0; i < std::min(rows.size(), grid.rowY.size()); ++i) {
        drawRow(panel, rows[i], grid.rowY[i], grid.timeX);
        if (rows[i]["isme"].getBoolean()) {
            ownScore = rows[i]["score"].getInt();
        }
    }
    return ownScore;
}

Node* drawPlayerCount(Node& panel, Vec2 place, const JsonBox::Object& reply) {
    return panel.addChild(create<BitmapLabel>(std::to_string(reply["alluser"].getInt()), "main1.fnt"), place, kRowZ);
}

// Division drops the remainder: 3599 seconds read 59'59", and 7300 read 2 hrs. One-digit minutes
// and seconds are padded with a space.
std::string playTimeText(int seconds) {
    const int hours = seconds / 3600;
    if (hours < 1) {
        return RV_Util::stringWithFormat("%2d'%2d\"", seconds / 60, seconds % 60);
    }
    // 100 hours are still written as a number, and 101 are not.
    if (hours > 100) {
        return "inf";
    }
    return RV_Util::stringWithFormat(hours == 1 ? "%d hr" : "%d hrs", hours);
}
