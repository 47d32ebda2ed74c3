#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel : std::uint8_t { Diagnostic, Error };

// One line each, from any thread. Errors go to the error output; diagnostics too when ARVENDAL_VERBOSE is set.
void log(std::string_view line);
void logError(std::string_view line);

// Sends the lines elsewhere, one call at a time. An empty function restores the error output.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void setLogSink(LogSink sink);

}  // namespace engine
