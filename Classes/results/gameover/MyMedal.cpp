/*
 * Shows the medal counts and the total of the weekly bests from the saved data. init makes the
 * background and syncInfo fills it; syncInfo may be called again whenever the figures change,
 * because it clears the old labels first.
 */
#include "results/gameover/MyMedal.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "events/records/RecordStore.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/text/Numbers.h"

using namespace engine;

namespace {

struct Count {
    const char* saveKey;
    Vec2 place;
};

constexpr std::array kCounts{
    Count{savekey::kGoldMedals, {35, 75}},
    Count{savekey::kSilverMedals, {78, 75}},
    Count{savekey::kCopperMedals, {121, 75}},
    Count{savekey::kTop10Medals, {164, 75}},
};

}  // namespace

void MyMedal::init() {
    back_ = addChild(create<Sprite>("start_medal.png"));
    syncInfo();
}

void MyMedal::syncInfo() {
    back_->removeAllChildren();
    for (const Count& count : kCounts) {
        // A medal that has no saved count shows 0.
        back_->addChild(create<BitmapLabel>(std::to_string(saveData->getValue(count.saveKey, 0)), "medal.fnt"),
                        count.place, 2);
    }
    int total = 0;
    for (const RecordStore* records : kEventStores) {
        // The sum saturates, so that very large bests cannot wrap round to a negative total.
        total = saturatingAdd(total, records->getWeeklyMaxScore().score);
    }
    back_->addChild(create<BitmapLabel>(std::to_string(total), "totalscore.fnt"), {100, 29}, 2);
}
