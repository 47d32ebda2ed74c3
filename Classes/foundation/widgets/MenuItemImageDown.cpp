/*
 * Builds picture buttons from file names and animates their scale on press and release, with a hit
 * test that makes up for the shrinking.
 */
#include "foundation/widgets/MenuItemImageDown.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 0.9F;
constexpr float kScaleSeconds = 0.1F;

Sprite* optionalFace(const std::string& file) {
    return file.empty() ? nullptr : create<Sprite>(file);
}

}  // namespace

MenuItemImageDown* MenuItemImageDown::itemFromNormalImage(const std::string& normal, const std::string& pressed,
                                                          const std::string& disabled, Handler handler) {
    return create<MenuItemImageDown>(create<Sprite>(normal), optionalFace(pressed), optionalFace(disabled),
                                     std::move(handler));
}

MenuItemImageDown* MenuItemImageDown::itemFromNormalImage(const std::string& file, Handler handler) {
    return itemFromNormalImage(file, "", "", std::move(handler));
}

// Pulls the point towards the centre by the current scale. At 0.9, a finger 50 from the centre is
// tested at 45, where the edge of a picture 100 wide then lies.
bool MenuItemImageDown::isHitAt(Vec2 world) const {
    return covers(lerp(worldPoint(size().centre()), world, scale()));
}

void MenuItemImageDown::select() {
    SpriteMenuItem::select();
    run(act::scaleTo(kScaleSeconds, kPressedScale));
}

// The scale is absolute, so a button given another scale beforehand ends at 1.
void MenuItemImageDown::unselect() {
    SpriteMenuItem::unselect();
    run(act::scaleTo(kScaleSeconds, 1));
}
