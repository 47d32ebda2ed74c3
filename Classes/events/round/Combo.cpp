/*
 * Shows the combo as a burst with a number on it, and picks the sounds that go with its growth or
 * its end. The display and the sounds are independent: the caller passes the current combo to
 * showCombo and to one of the two cheering functions.
 */
#include "events/round/Combo.h"

#include "engine/actions/Actions.h"
#include "engine/ui/BitmapLabel.h"
#include "events/records/PlayRecords.h"
#include "events/round/Dice.h"
#include "foundation/animation/SceneUtil.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RV_Util.h"

using namespace engine;

namespace {

constexpr Sheet kComboBurst{.file = "game_combo.png", .columns = 3, .frames = 6, .size = {120, 120}, .delay = 0.1F};
constexpr const char* kComboFont = "gamecombo.fnt";
constexpr Vec2 kNumberOffset{0, 20};
constexpr Vec2 kOffScreen{-200, -200};
constexpr int kComboZ = 2;

constexpr int kPraiseCalls = 8;
constexpr int kHitsPerCheer = 5;

}  // namespace

void showCombo(Node& parent, int combo, const ComboStyle& style) {
    playOnce(parent, kComboBurst, style.place, kComboZ)->setScale(style.burstScale);

    auto* number =
        parent.addChild(create<BitmapLabel>(std::to_string(combo), kComboFont), style.place + kNumberOffset, kComboZ);
    number->setScale(style.startScale);
    number->run(
        act::sequence(act::easeBackOut(act::scaleTo(0.3F, 1)), act::delay(0.5F), act::fadeOut(0.5F), deleteSprite()));
}

// Plays the burst outside the screen and removes the label at once, so the pictures and the font
// are used before the first hit without being seen.
void warmUpCombo(Node& layer) {
    playOnce(layer, kComboBurst, kOffScreen);
    layer.addChild(create<BitmapLabel>("00", kComboFont))->removeFromParent();
}

void breakCombo(PlayRecord& record) {
    record.combo = 0;
    playSound("uhuh.mp3");
}

void playPraise() {
    // drawBelow gives 0 to 7, so the files run from p0.mp3 to p7.mp3.
    playSound(RV_Util::stringWithFormat("p%d.mp3", drawBelow(kPraiseCalls)));
}

bool shoutForCombo(int combo, bool inFever) {
    if (!inFever || combo % kHitsPerCheer != 0) {
        return false;
    }
    playSound("shout.mp3");
    return true;
}

// In fever, 10 and 20 get the shout while 5 and 15 get praise; outside it all four get praise. A
// combo of 0 also passes the test for multiples, so call this only after a hit.
void cheerCombo(int combo, bool inFever) {
    if (inFever && combo % (2 * kHitsPerCheer) == 0) {
        playSound("shout.mp3");
    } else if (combo % kHitsPerCheer == 0) {
        playPraise();
    }
}
