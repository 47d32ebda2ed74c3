/*
 * Reads decimal numbers with strtoll, which itself stops at the 64-bit limits.
 */
#include "foundation/text/Numbers.h"

#include <cstdlib>
#include <string>

int toInt(std::string_view text) {
    return saturate(toInt64(text));
}

std::int64_t toInt64(std::string_view text) {
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}
