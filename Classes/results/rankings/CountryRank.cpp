/*
 * Draws the countries' ranking as rows of two bars with a flag between them. init makes the bars
 * in advance, and finishGetFlagRank fills them from the server's reply and adds the flags and
 * figures. It finds the bars by row number, so init must have run first. Players and scores are
 * each measured against the largest value among the drawn rows.
 */
#include "results/rankings/CountryRank.h"

#include <algorithm>
#include <span>

#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "foundation/widgets/NodeUtil.h"
#include "services/server/Kestrand.h"
#include "services/server/Replies.h"
#include "shell/common/PanelButtons.h"
#include "shell/hub/UIMediator.h"

using namespace engine;

namespace {

constexpr std::size_t kRows = 10;
constexpr float kFirstRowY = 220;
constexpr float kRowHeight = 17;

constexpr float kUserLabelX = 23;
constexpr float kUserBarX = 72;
constexpr float kFlagX = 132;
constexpr float kScoreBarX = 192;
constexpr float kScoreLabelX = 241;
constexpr float kFlagRise = 1;
constexpr float kFlagScale = 0.8F;

constexpr Vec2 kFriendsButtonPlace{194, 25};

float rowY(std::size_t row) {
    // Rows run downwards: row 0 stands at 220 and row 9 at 220 - 17 * 9 = 67.
    return kFirstRowY - kRowHeight * static_cast<float>(row);
}

int largest(std::span<const JsonBox::Value> rows, const char* member) {
    // Starting from zero gives an empty list a result too, and percentageOf turns that zero into
    // empty bars.
    int found = 0;
    for (const JsonBox::Value& row : rows) {
        found = std::max(found, row[member].getInt());
    }
    return found;
}

float percentageOf(int part, int whole) {
    // The casts come before the division, which in whole numbers would make 30 of 120 nothing
    // instead of 25. A whole of zero is never divided by.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) * 100 : 0;
}

}  // namespace

CountryRank::~CountryRank() {
    kestrand->removeCommand(this);
}

void CountryRank::init() {
    back_ = addChild(create<Sprite>("main_countryrank_back.png"));
    addFriendsButton();
    for (std::size_t row = 0; row < kRows; ++row) {
        // The two bars grow away from the flag: the players' bar to the left and the score's bar
        // to the right.
        auto* users = create<ProgressBar>("main_countryrank_user.png", ProgressBar::Fill::FromRight);
        auto* score = create<ProgressBar>("main_countryrank_score.png", ProgressBar::Fill::FromLeft);
        userBars_.push_back(back_->addChild(users, {kUserBarX, rowY(row)}, 2));
        scoreBars_.push_back(back_->addChild(score, {kScoreBarX, rowY(row)}, 2));
    }
}

void CountryRank::addFriendsButton() {
    const auto showFriends = [this] { FACEBOOKRANK(); };
    addBobbingButton(*back_->addChild(create<Menu>()), "main_mini_facebookrank.png", showFriends, kFriendsButtonPlace);
}

void CountryRank::FACEBOOKRANK() {
    playSound("select.mp3");
    hub().showFacebookRank();
}

void CountryRank::finishGetFlagRank(const JsonBox::Object& reply) {
    RV::RVLog("%", JsonBox::Value(reply));
    // Counted before the state is checked, so a failed reply counts as loaded too, and leaves the
    // bars as init made them.
    hub().incLoadCount();
    if (!isOk(reply)) {
        return;
    }
    const JsonBox::Array& list = reply["list"].getArray();
    // A view into the reply, cut to the number of bars: of 12 countries 10 are drawn, and of 6
    // all, with the other rows left alone.
    const auto rows = std::span(list).first(std::min(list.size(), kRows));
    const int maxUser = largest(rows, "user");
    const int maxScore = largest(rows, "score");
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int users = rows[row]["user"].getInt();
        const int score = rows[row]["score"].getInt();
        userBars_[row]->setPercentage(percentageOf(users, maxUser));
        scoreBars_[row]->setPercentage(percentageOf(score, maxScore));
        addFlag(rows[row]["flag"].getString(), rowY(row) + kFlagRise);
        // The players' figure starts at its place and the score's figure ends at its own, so that
        // long numbers grow inwards from the panel's sides.
        addFigure(users, {kUserLabelX, rowY(row)}, {0, 0.5F});
        addFigure(score, {kScoreLabelX, rowY(row)}, {1, 0.5F});
    }
}

void CountryRank::addFlag(const std::string& country, float y) {
    // A country without a picture goes without its flag, but keeps its bars and figures.
    if (Sprite* flag = RV::spriteWithSpriteFrameName(country + ".png")) {
        back_->addChild(flag, {kFlagX, y}, 2)->setScale(kFlagScale);
    }
}

void CountryRank::addFigure(int figure, Vec2 place, Vec2 anchor) {
    back_->addChild(create<BitmapLabel>(std::to_string(figure), "countryrank.fnt"), place, 2)->setAnchor(anchor);
}
