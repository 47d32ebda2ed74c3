#pragma once

#include <sstream>
#include <string_view>

#include "engine/core/Log.h"

namespace RV {
namespace detail {

// Each writes the format up to its next bare "%" and takes that much off it. Both throw std::runtime_error: the first
// when there is no such "%", the second when there is one.
void writeUpToPlaceholder(std::ostream& stream, std::string_view& format);
void writeTail(std::ostream& stream, std::string_view format);

}  // namespace detail

// Logs one line, with the next argument in place of each "%". No conversion letter follows it; "%%" is a per cent sign.
template <class... Args>
void RVLog(std::string_view format, const Args&... args) {
    std::ostringstream line;
    ((detail::writeUpToPlaceholder(line, format), line << args), ...);
    detail::writeTail(line, format);
    engine::log(line.view());
}

}  // namespace RV
