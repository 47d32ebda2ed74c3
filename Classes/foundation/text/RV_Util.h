#pragma once

#include <string>

class RV_Util final {
public:
    RV_Util() = delete;

    // Formats as printf does, and keeps the first 255 characters.
    [[gnu::format(printf, 1, 2)]] static std::string stringWithFormat(const char* format, ...);
};
