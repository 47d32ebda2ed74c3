/*
 * Reads whole files from the device's asset directory and logs those that are missing or that a
 * loader found unusable.
 */
#include "engine/resources/Assets.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "io/Files.h"

namespace engine {

std::optional<std::string> readAsset(const std::string& file) {
    auto bytes = io::readFile(device().assetDirectory + file);
    if (!bytes) {
        logError("missing asset: " + file);
    }
    return bytes;
}

void reportBrokenAsset(const std::string& file) {
    logError("broken asset: " + file);
}

}  // namespace engine
