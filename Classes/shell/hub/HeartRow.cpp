/*
 * Shows the player's hearts as up to five sprites with a label beside them, and grants hearts for
 * time that has passed. The purse holds the real number, and sprites_ only mirrors it up to five.
 * refill works from a saved start time, and its label shows the countdown while hearts are missing
 * and their number otherwise.
 */
#include "shell/hub/HeartRow.h"

#include <array>

#include "engine/actions/Actions.h"
#include "engine/ui/BitmapLabel.h"
#include "foundation/animation/SceneUtil.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/RV_Util.h"
#include "shell/state/Purse.h"

using namespace engine;
using purse::kFullHearts;

namespace {

constexpr int kSecondsPerHeart = 600;

constexpr std::array<float, kFullHearts> kFirstSlots{217, 234, 250, 267, 283};
constexpr std::array<float, kFullHearts> kAddedSlots{218, 234, 251, 267, 284};
constexpr float kRowY = 16;
constexpr Vec2 kTimerPlace{311, kRowY};

constexpr Sheet kBurst{.file = "heartpang.png", .columns = 5, .frames = 5, .size = {90, 90}, .delay = 0.07F};
constexpr float kVanishSeconds = 0.01F;

std::string countdown(int seconds) {
    return RV_Util::stringWithFormat("%02d:%02d", seconds / 60, seconds % 60);
}

}  // namespace

HeartRow::HeartRow() : timer_(addChild(create<BitmapLabel>("", "main2.fnt"), kTimerPlace, 2)) {
    initHeartSprite();
}

void HeartRow::initHeartSprite() {
    const int shown = std::min(purse::hearts(), kFullHearts);
    while (count() < shown) {
        addSpriteAt(kFirstSlots[sprites_.size()]);
    }
}

void HeartRow::addHeartSprite() {
    if (count() < kFullHearts) {
        addSpriteAt(kAddedSlots[sprites_.size()]);
    }
}

void HeartRow::addSpriteAt(float x) {
    sprites_.push_back(addChild(create<Sprite>("main_heart.png"), {x, kRowY}, 1));
}

void HeartRow::burstLast() {
    // Hearts beyond five have no sprite, so while the purse holds more than five the row stays
    // full and only the sound plays.
    if (purse::hearts() <= kFullHearts && !sprites_.empty()) {
        Node* heart = sprites_.back();
        // Leaves the list before the fade ends, so that a heart added meanwhile takes the freed
        // slot.
        sprites_.pop_back();
        playOnce(*this, kBurst, heart->position(), 2);
        heart->run(act::sequence(act::fadeOut(kVanishSeconds), deleteSprite()));
    }
    playSound("useheart.mp3");
}

void HeartRow::refill(int now) {
    // A period cannot have begun later than now. Such a start was taken on a clock that was wrong, and would hold the
    // next heart back for as long as that clock was ahead.
    int base = saveData->getValue(savekey::kHeartBaseTime, now);
    if (base > now) {
        base = now;
        saveData->setKeyValue(savekey::kHeartBaseTime, base);
    }
    // Widened before the subtraction, which could overflow an int if the saved start were far
    // below zero.
    std::int64_t waited = std::int64_t{now} - base;
    if (waited >= kSecondsPerHeart && purse::hearts() < kFullHearts) {
        // Keeps the hearts and the new start time together. Hearts saved without it would be
        // granted again for the same wait.
        const SaveData::Transaction heartsForTime;
        grant(waited / kSecondsPerHeart);
        // What is left over counts towards the next heart.
        waited %= kSecondsPerHeart;
        // After 1500 seconds with two hearts, two more are granted and 300 seconds are left over.
        // The start moves to 300 seconds before now, and the label reads 05:00.
        saveData->setKeyValue(savekey::kHeartBaseTime, saturate(now - waited));
    }
    const int hearts = purse::hearts();
    timer_->setText(hearts < kFullHearts ? countdown(saturate(kSecondsPerHeart - waited)) : std::to_string(hearts));
}

void HeartRow::grant(std::int64_t due) {
    // Limited to the room left, so a wait worth 100 hearts adds only two to a purse of three.
    const int granted = saturate(std::min(due, std::int64_t{kFullHearts} - purse::hearts()));
    for (int i = 0; i < std::min(granted, kFullHearts); ++i) {
        addHeartSprite();
    }
    purse::addHearts(granted);
}
