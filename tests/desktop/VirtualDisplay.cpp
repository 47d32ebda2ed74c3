/*
 * Runs a private X server and lets tests look at its screen and act on it. The server keeps its
 * frame buffer in a file in the folder, from which the pixel checks read, while clicks, keys and
 * window searches go through xdotool. Places are in points with y growing upwards, two pixels to a
 * point, and column and row turn them into pixels. Waiting is done by polling with eventually.
 */
#include "desktop/VirtualDisplay.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "BuildSettings.h"
#include "backend/Pictures.h"
#include "io/Files.h"

using namespace engine;

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kChannelTolerance = 8;
constexpr int kPercentToMatch = 75;
constexpr int kPixelsOfASpeck = 10;

bool isAlike(Color a, Color b) {
    // The channel that differs most decides.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= kChannelTolerance;
}

int column(Vec2 place) {
    return static_cast<int>(place.x * 2);
}

}  // namespace

bool eventually(const std::function<bool()>& condition, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The condition is tried at least once, and the deadline counts only after a failed try.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// The server picks a free display number itself and writes it to standard output, here a file.
// Because of exec, server_ is the X server and not a shell around it.
VirtualDisplay::VirtualDisplay(std::string folder, PixelSize size)
    : folder_(std::move(folder)),
      size_(size),
      server_("cd '" + folder_ + "' && exec Xvfb -displayfd 1 -fbdir . -nolisten tcp -noreset -nocursor -screen 0 " +
              std::to_string(size.width) + 'x' + std::to_string(size.height) + "x24 >display-number 2>display-log") {
    std::string number;
    // The line break shows that the number is complete: "99" and a line break become the name
    // ":99".
    const auto isUp = [&] { return (number = io::readFile(folder_ + "display-number").value_or("")).ends_with('\n'); };
    if (!eventually([&] { return isUp() || server_.status(); }) || server_.status()) {
        throw std::runtime_error("Xvfb did not start: " + io::readFile(folder_ + "display-log").value_or(""));
    }
    name_ = ':' + number.substr(0, number.size() - 1);
}

Image VirtualDisplay::snapshot() const {
    const std::string seen = frameBuffer();
    Image image(size_.width, size_.height);
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            image.at(x, y) = pixelOf(seen, x, y);
        }
    }
    return image;
}

std::string VirtualDisplay::frameBuffer() const {
    return io::readFile(folder_ + "Xvfb_screen0").value();
}

// The server's file ends with the pixels, each as blue, green, red and a spare byte.
Color VirtualDisplay::pixelOf(const std::string& frameBuffer, int x, int y) const {
    // Counting from the end makes the length of the file's header irrelevant. On a 960 by 640
    // screen, the pixel at 959, 639 starts (1 * 960 - 959) * 4 = 4 bytes before the end.
    const auto pixel = frameBuffer.end() - std::ptrdiff_t{(size_.height - y) * size_.width - x} * kBytesPerPixel;
    const auto channel = [&](int index) { return static_cast<std::uint8_t>(pixel[index]); };
    return {channel(2), channel(1), channel(0)};
}

int VirtualDisplay::row(Vec2 place) const {
    // On a screen 640 pixels high, y = 69 gives row 640 - 138 = 502.
    return size_.height - static_cast<int>(place.y * 2);
}

bool VirtualDisplay::shows(const std::string& picture, Vec2 place) const {
    const Image wanted = backend::SdlImageDecoder().decode(
        io::readFile(std::string(settings::kAssetDirectory) + '/' + picture).value(), ImageFormat::Png);
    const std::string seen = frameBuffer();
    // The place is the picture's middle, so half its size leads to the corner.
    const int left = column(place) - wanted.width / 2;
    const int top = row(place) - wanted.height / 2;
    int opaque = 0;
    int matching = 0;
    // The bounds leave out what lies beyond the screen's edges, where pixelOf would read the wrong
    // bytes.
    for (int y = std::max(-top, 0); y < std::min(wanted.height, size_.height - top); ++y) {
        for (int x = std::max(-left, 0); x < std::min(wanted.width, size_.width - left); ++x) {
            // Translucent pixels are blended with whatever lies behind them, so they cannot be
            // compared.
            if (wanted.at(x, y).a == 255) {
                ++opaque;
                matching += isAlike(wanted.at(x, y), pixelOf(seen, left + x, top + y)) ? 1 : 0;
            }
        }
    }
    // Of 100 opaque pixels at least 76 must match. With none on the screen, 0 > 0 makes the answer
    // no.
    return matching * 100 > opaque * kPercentToMatch;
}

bool VirtualDisplay::shows(Color color, const Rect& area) const {
    const std::string seen = frameBuffer();
    // As y grows upwards, the upper edge is y plus the height, and row turns it into the smaller
    // number.
    const Vec2 topLeft{area.x, area.y + area.height};
    const Vec2 bottomRight{area.x + area.width, area.y};
    int matching = 0;
    for (int y = row(topLeft); y < row(bottomRight); ++y) {
        for (int x = column(topLeft); x < column(bottomRight); ++x) {
            matching += isAlike(color, pixelOf(seen, x, y)) ? 1 : 0;
        }
    }
    return matching > kPixelsOfASpeck;
}

void VirtualDisplay::click(Vec2 place) const {
    xdotool("mousemove " + std::to_string(column(place)) + ' ' + std::to_string(row(place)) + " click 1");
}

std::vector<std::string> VirtualDisplay::windows(const std::string& classPattern) const {
    std::string found;
    // A failed search is no error here: without output the list is empty.
    std::ignore = tryXdotool("search --onlyvisible --class '" + classPattern + "'", &found);
    std::vector<std::string> windows;
    std::istringstream lines(found);
    for (std::string window; std::getline(lines, window);) {
        windows.push_back(window);
    }
    return windows;
}

VirtualDisplay::Placement VirtualDisplay::placementOf(const std::string& window) const {
    std::string shell;
    if (!tryXdotool("getwindowgeometry --shell " + window, &shell)) {
        throw std::runtime_error("there is no window " + window);
    }
    std::map<std::string, int> values;
    std::istringstream lines(shell);
    // Each line reads NAME=number, so the name ends at the equals sign and the value at the line's
    // end.
    for (std::string name, value; std::getline(lines, name, '=') && std::getline(lines, value);) {
        values[name] = std::stoi(value);
    }
    return {.x = values["X"], .y = values["Y"], .width = values["WIDTH"], .height = values["HEIGHT"]};
}

void VirtualDisplay::xdotool(const std::string& arguments) const {
    if (!tryXdotool(arguments)) {
        throw std::runtime_error("xdotool failed: " + arguments);
    }
}

bool VirtualDisplay::tryXdotool(const std::string& arguments, std::string* output) const {
    // The redirection empties the file at each call, so no older output is read. All calls share
    // that file and must not overlap.
    Process tool("DISPLAY=" + name_ + " exec xdotool " + arguments + " >'" + folder_ + "xdotool-output' 2>/dev/null");
    // A tool that outlasts the wait counts as failed, and the destructor of Process then ends it.
    const bool succeeded = eventually([&] { return tool.status().has_value(); }) && tool.status() == 0;
    if (output) {
        *output = io::readFile(folder_ + "xdotool-output").value_or("");
    }
    return succeeded;
}
