#pragma once

#include <functional>
#include <string>
#include <string_view>

// The data folder as the player knows it: their home folder as "~".
std::string playerFolder();

// What the text says with the folder in it, the folder shortened in its middle as far as an alert needs.
std::string fittedToAnAlert(const std::function<std::string(std::string_view folder)>& saying);
