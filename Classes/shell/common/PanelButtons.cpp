/*
 * Adds picture buttons to a panel's menu, and can keep one moving with an endless pair of opposite
 * moves.
 */
#include "shell/common/PanelButtons.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kButtonZ = 2;
constexpr Vec2 kBob{0, 5};
constexpr float kBobSeconds = 0.8F;
constexpr float kBobEasing = 1.3F;

}  // namespace

void addCloseButton(Node& menu, MenuItem::Handler handler, Vec2 place) {
    menu.addChild(create<ImageMenuItem>("main_exit.png", std::move(handler)), place, kButtonZ);
}

void addBobbingButton(Node& menu, const char* picture, MenuItem::Handler handler, Vec2 place) {
    const auto bob = [](Vec2 shift) { return act::easeOut(act::moveBy(kBobSeconds, shift), kBobEasing); };
    // The moves are relative, +5 and then -5 points, so the button is back at its place every 1.6
    // seconds.
    menu.addChild(create<ImageMenuItem>(picture, std::move(handler)), place, kButtonZ)
        ->run(act::forever(act::sequence(bob(kBob), bob(-kBob))));
}
