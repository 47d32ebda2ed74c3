/*
 * Writes the data folder in a short form and fits it into an alert's text.
 */
#include "shell/app/PlayerFolder.h"

#include <cstdlib>

#include "engine/device/Device.h"
#include "foundation/widgets/FittedLabel.h"
#include "foundation/widgets/RVModalAlert.h"

std::string playerFolder() {
    std::string path = engine::device().writableDirectory;
    // The size test keeps the root folder as "/".
    while (path.size() > 1 && path.ends_with('/')) {
        path.pop_back();
    }
    const char* home = std::getenv("HOME");
    const std::string_view homePath = home ? std::string_view(home) : std::string_view();
    // With a home of "/home/abc", "/home/abc/game" becomes "~/game", while "/home/abcd/game" fails
    // the slash test and stays whole.
    if (homePath.size() > 1 && path.starts_with(homePath) && path.size() > homePath.size() &&
        path[homePath.size()] == '/') {
        path.replace(0, homePath.size(), "~");
    }
    return path;
}

std::string fittedToAnAlert(const std::function<std::string(std::string_view folder)>& saying) {
    return saying(shortenedInTheMiddle(playerFolder(),
                                       [&](std::string_view shortened) { return fitsInAnAlert(saying(shortened)); }));
}
