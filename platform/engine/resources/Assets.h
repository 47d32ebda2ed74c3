#pragma once

#include <optional>
#include <string>

namespace engine {

// The bytes of a file among the assets. A missing one is logged by name.
std::optional<std::string> readAsset(const std::string& file);

// Logs that the file is there but cannot be used.
void reportBrokenAsset(const std::string& file);

}  // namespace engine
