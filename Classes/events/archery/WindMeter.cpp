/*
 * Shows the wind as two bars, one for each side, with a head at the end of the bar that is filled.
 * Setting the bars and placing the heads are separate steps: show must come first, because
 * setHeadSprite works out the place from the percentage that a bar then has.
 */
#include "events/archery/WindMeter.h"

#include <cstdlib>

#include "engine/ui/BitmapLabel.h"
#include "events/archery/ACGraphics.h"
#include "events/archery/Wind.h"
#include "shell/state/GameSystem.h"

using namespace engine;

namespace {

constexpr Vec2 kBackPlace{240, 291};
constexpr float kPercentPerStrength = 100.0F / Wind::kStrongest;

}  // namespace

WindMeter::WindMeter()
    : left_{.bar = addChild(create<ProgressBar>("aw_windleftbody.png", ProgressBar::Fill::FromRight),
                            ACGraphics::LEFTWINDPOS, 1),
            .head = addChild(create<Sprite>("aw_windlefthead.png"), 2),
            .direction = -1},
      right_{.bar = addChild(create<ProgressBar>("aw_windrightbody.png"), ACGraphics::RIGHTWINDPOS, 1),
             .head = addChild(create<Sprite>("aw_windrighthead.png"), 2),
             .direction = 1},
      label_(addChild(create<BitmapLabel>("0", "windcount.fnt"), ACGraphics::WINDVALUEPOS, 2)) {
    addChild(create<Sprite>("aw_windback.png"), kBackPlace);
    // Each head is anchored at its inner edge, so it begins where the bar ends.
    left_.head->setAnchor({1, 0.5F});
    right_.head->setAnchor({0, 0.5F});
    setHeadSprite();
    label_->setVisible(playInfo->uses(item::kFirst));
}

void WindMeter::show(int wind) {
    label_->setText(std::to_string(std::abs(wind)));
    for (const Side& side : {left_, right_}) {
        // The bar on the other side stops at nothing.
        side.bar->setPercentage(side.direction * static_cast<float>(wind) * kPercentPerStrength);
    }
}

void WindMeter::setHeadSprite() {
    for (const Side& side : {left_, right_}) {
        const float length = side.bar->percentage() * 0.01F * side.bar->size().width;
        // In a calm both lengths are 0, and both heads are hidden.
        side.head->setVisible(length > 0);
        side.head->setPosition(ACGraphics::WINDVALUEPOS + Vec2{side.direction * length, 0});
    }
}
