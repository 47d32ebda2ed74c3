#pragma once

#include <string>

// Where the game goes online. Both are build settings, which the host may replace at start. Game thread only.
namespace Endpoints {

// The game server's base URL, ending in a slash.
const std::string& server();
void setServer(std::string url);

// The host of the profile pictures, with no slash at its end. It needs no scheme.
const std::string& pictureHost();
void setPictureHost(std::string url);

}  // namespace Endpoints
