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

    void select() override;
    void unselect() override;
};
