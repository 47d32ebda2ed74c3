/*
 * Formats text in a fixed buffer, whose last place is for the closing null.
 */
#include "foundation/text/RV_Util.h"

#include <array>
#include <cstdarg>
#include <cstdio>

std::string RV_Util::stringWithFormat(const char* format, ...) {
    std::array<char, 256> buffer;
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    // A negative length means that formatting failed.
    return length < 0 ? "" : buffer.data();
}
