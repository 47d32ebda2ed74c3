#pragma once

#include <string>

namespace ML {

// The text for that key in the player's language, or else the key itself.
std::string key(const std::string& key);

}  // namespace ML
