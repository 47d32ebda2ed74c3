/*
 * Builds the title picture from turning rays and a still logo, and puts the main background
 * beneath it for a whole screen.
 */
#include "shell/common/TitleArt.h"

#include "engine/actions/Actions.h"
#include "shell/common/Layout.h"

using namespace engine;

namespace {

// About 6.06 seconds, or 59.4 degrees a second.
constexpr float kSecondsPerTurn = 200.0F / 33;

}  // namespace

TitleArt addTitleArt(Node& parent, Vec2 place, int z) {
    // At the same z the logo is drawn over the rays because it is added after them.
    const TitleArt art{.rays = parent.addChild(create<Sprite>("main_titleback.png"), place, z),
                       .logo = parent.addChild(create<Sprite>("main_title.png"), place, z)};
    art.rays->run(act::forever(act::rotateBy(kSecondsPerTurn, 360)));
    return art;
}

void addMainBackground(Node& parent) {
    parent.addChild(create<Sprite>("main_back.png"), kScreenCentre);
}

void addTitleScreen(Node& parent) {
    addMainBackground(parent);
    addTitleArt(parent, kScreenCentre);
}
