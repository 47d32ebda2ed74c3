#pragma once

#include <memory>
#include <string>

namespace backend {

// The game's window, sound and input on a desktop. While it lives it is the engine's device.
class Desktop final {
public:
    struct Options {
        std::string title;
        int width = 0;  // Pixels.
        int height = 0;
        std::string assetDirectory;
        std::string writableDirectory;
        std::string language = "en";
        std::string icon;  // A picture among the assets; may be empty.
    };

    // Throws std::runtime_error, with a line fit for the player, when there is no display.
    explicit Desktop(const Options& options);
    // Takes the scenes down first.
    ~Desktop();

    // Sleeps until the next frame is due, then runs and shows it. In the background it only waits for one event of the
    // window. Answers false once the application has ended.
    bool frame();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace backend
