#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "desktop/Process.h"
#include "engine/core/Geometry.h"
#include "engine/core/Image.h"

// Asks again and again, and answers whether the condition came to hold in time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition,
                              std::chrono::seconds patience = std::chrono::seconds(120));

// An X server as it comes, with a mouse and a keyboard. Places are in the game's points; windows are found by their
// class, and placed in pixels.
class VirtualDisplay final {
public:
    struct Placement {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // It keeps its files in the folder. By default it has the size of the game's window.
    explicit VirtualDisplay(std::string folder, engine::PixelSize size = {960, 640});

    // Such as ":1".
    const std::string& name() const { return name_; }

    engine::Image snapshot() const;
    // Whether the asset of that name has its middle there. A little of it may be covered.
    bool shows(const std::string& picture, engine::Vec2 place) const;
    // Whether there is more than a speck of that colour in the area.
    bool shows(engine::Color color, const engine::Rect& area) const;

    // The visible windows whose class matches the extended regular expression, which ignores case.
    std::vector<std::string> windows(const std::string& classPattern) const;
    Placement placementOf(const std::string& window) const;

    void click(engine::Vec2 place) const;
    void xdotool(const std::string& arguments) const;
    // Answers whether xdotool succeeded, and keeps what it printed.
    [[nodiscard]] bool tryXdotool(const std::string& arguments, std::string* output = nullptr) const;

private:
    std::string frameBuffer() const;
    engine::Color pixelOf(const std::string& frameBuffer, int x, int y) const;
    int row(engine::Vec2 place) const;

    std::string folder_;
    engine::PixelSize size_;
    Process server_;
    std::string name_;
};
