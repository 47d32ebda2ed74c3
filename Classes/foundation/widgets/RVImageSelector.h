#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

class RVMenu;

// A scrolling grid of named pictures, to be pushed in a scene of its own. A tap reports the name and pops the scene.
class RVImageSelector final : public engine::ColorLayer {
public:
    using Selector = std::function<void(const std::string& name)>;

    RVImageSelector();

    // Call it once, after filling `items`. A name with no frame in a loaded atlas is left out.
    void loadImageList(Selector selector);

    void touchesBegan(std::span<const engine::Touch> touches) override;
    void touchesMoved(std::span<const engine::Touch> touches) override;

    // Frame names without ".png", in the order to show them.
    std::vector<std::string> items;

private:
    // Null when there is no such picture.
    engine::Node* makeItem(const std::string& name);
    void clickImage(const std::string& name);

    Selector selector_;
    RVMenu* menu_;
    int rows_ = 1;
    std::optional<engine::Vec2> lastTouch_;
    bool chosen_ = false;
};
