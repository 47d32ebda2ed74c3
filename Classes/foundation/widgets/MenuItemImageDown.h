#pragma once

#include <string>

#include "engine/ui/MenuItem.h"

// A picture button that shrinks a little under the finger.
class MenuItemImageDown final : public engine::SpriteMenuItem {
public:
    // The normal picture stands in for one whose name is empty.
    static MenuItemImageDown* itemFromNormalImage(const std::string& normal, const std::string& pressed,
                                                  const std::string& disabled, Handler handler);
    // The same picture in every state.
    static MenuItemImageDown* itemFromNormalImage(const std::string& file, Handler handler);

    using SpriteMenuItem::SpriteMenuItem;

    // At its full size, or it would shrink away from under a finger near its edge.
    bool isHitAt(engine::Vec2 world) const override;
    void select() override;
    void unselect() override;
};
