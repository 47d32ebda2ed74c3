/*
 * Adds picked-up gold to the purse and to the round's total in playInfo, which the label shows.
 * The coin functions are only for show and change no amounts.
 */
#include "events/round/RoundGold.h"

#include "engine/actions/Actions.h"
#include "engine/ui/BitmapLabel.h"
#include "foundation/animation/RVFuncHelper.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/Numbers.h"
#include "shell/state/GameSystem.h"
#include "shell/state/Purse.h"

using namespace engine;

RoundGold::RoundGold(Node& parent, const Placement& placement)
    : label_(parent.addChild(create<BitmapLabel>("0", "main1.fnt"), placement.label, 11)) {
    parent.addChild(create<Sprite>("ui_gold.png"), placement.icon, 10);
    // The total lives in playInfo, not in this object, so constructing another RoundGold clears
    // it.
    playInfo->roundGold = 0;
}

void RoundGold::add(int value) {
    purse::addGold(value);
    playInfo->roundGold = saturatingAdd(playInfo->roundGold, value);
    label_->setText(std::to_string(playInfo->roundGold));
}

ActionPtr coinDeparture(int index) {
    constexpr float kSecondsApart = 0.2F;
    // Coin 0 chinks at once, coin 3 after 0.6 seconds.
    return act::sequence(act::delay(kSecondsApart * static_cast<float>(index)),
                         RVFuncHelper::create([] { playSound("se_takegold01.mp3"); }));
}

void flyCoin(Node& parent, Vec2 place, int z, ActionPtr flight, int turns) {
    auto [spin, coin] = SceneUtil::playAnimation(kCoinSheet, turns);
    parent.addChild(coin, place, z);
    // The coin is removed when the longest of spin, flight and the 0.8-second shrink is over, so a
    // longer flight is not cut short.
    coin->run(
        act::sequence(act::together(std::move(spin), std::move(flight), act::scaleTo(0.8F, 0.5F)), deleteSprite()));
}
