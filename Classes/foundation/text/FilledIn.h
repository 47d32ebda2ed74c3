#pragma once

#include <string>
#include <string_view>
#include <vector>

// Puts each value at the next "%s" of the text. The text comes from a translator, so it is never used as a format;
// a value may hold "%s" itself, and is left as it is.
std::string filledIn(std::string text, const std::vector<std::string_view>& values);
