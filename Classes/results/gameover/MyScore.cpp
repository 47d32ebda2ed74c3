/*
 * Shows one round's verdict, score and records, and turns the weekly rank into a medal.
 * showJudgeOnGameOver draws on the background that init makes, so init comes first. It adds
 * without clearing, so a second call would draw over the first and count the medal again.
 */
#include "results/gameover/MyScore.h"

#include <array>

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "foundation/save/NSDefault.h"
#include "foundation/sound/RVSoundEngine.h"
#include "results/gameover/Judge.h"

using namespace engine;

namespace {

struct Medal {
    int firstRank;
    int lastRank;
    const char* picture;
    void (*count)();
};

// The ranges do not overlap, so a rank earns one medal at most: 3 earns the bronze one, 4 to 10
// the last one, and 0 or 11 none.
constexpr std::array kMedals{
    Medal{1, 1, "main_gold.png", NSDefault::incGoldMedal},
    Medal{2, 2, "main_silver.png", NSDefault::incSilverMedal},
    Medal{3, 3, "main_bronze.png", NSDefault::incCopperMedal},
    Medal{4, 10, "main_top10.png", NSDefault::incTop10Medal},
};

struct Badge {
    const char* verdict;
    const char* picture;
};

constexpr std::array kBadges{
    Badge{judge::kBest, "gameover_max.png"},
    Badge{judge::kWeeklyBest, "gameover_weekly.png"},
    Badge{judge::kNoRecord, "gameover_myscore.png"},
};

}  // namespace

void MyScore::init() {
    back_ = addChild(create<Sprite>("gameover_scoreback.png"));
}

void MyScore::showJudgeOnGameOver(const std::string& verdict, int rank, int score, int best, int weeklyBest) {
    awardMedal(rank);
    back_->addChild(create<BitmapLabel>(std::to_string(score), "gameover_score2.fnt"), {99, 117}, 2);
    back_->addChild(create<BitmapLabel>(std::to_string(best), "gameover_score1.fnt"), {133, 71}, 2);
    back_->addChild(create<BitmapLabel>(std::to_string(weeklyBest), "gameover_score1.fnt"), {132, 36}, 2);
    for (const Badge& badge : kBadges) {
        // The verdict is a std::string, so this compares the text and not the pointers. A verdict
        // that is not in the table adds no picture.
        if (verdict == badge.verdict) {
            back_->addChild(create<Sprite>(badge.picture), {100, 150}, 2);
        }
    }
}

void MyScore::awardMedal(int rank) {
    for (const Medal& medal : kMedals) {
        if (rank >= medal.firstRank && rank <= medal.lastRank) {
            back_->addChild(create<Sprite>(medal.picture), {50, 51}, 2);
            medal.count();
            playSound("getmedal.mp3");
        }
    }
}
