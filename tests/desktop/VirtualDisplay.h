#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "desktop/Process.h"
#include "engine/core/Geometry.h"
#include "engine/core/Image.h"

// Asks again and again, and answers whether the condition came to hold in time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition,
                              std::chrono::seconds patience = std::chrono::seconds(120));

// An X server of the size of the game's window, with a mouse and a keyboard. Places are in the game's points.
class VirtualDisplay final {
public:
    // It keeps its files in the folder.
    explicit VirtualDisplay(std::string folder);

    // Such as ":1".
    const std::string& name() const { return name_; }

    engine::Image snapshot() const;
    // Whether the asset of that name has its middle there. A little of it may be covered.
    bool shows(const std::string& picture, engine::Vec2 place) const;
    // Whether there is more than a speck of that colour in the area.
    bool shows(engine::Color color, const engine::Rect& area) const;

    void click(engine::Vec2 place) const;
    void xdotool(const std::string& arguments) const;

private:
    std::string frameBuffer() const;

    std::string folder_;
    Process server_;
    std::string name_;
};
