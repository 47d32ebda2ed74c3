/*
 * Splits a format at its bare "%" signs, with one scanner serving both the arguments and the text
 * after the last one.
 */
#include "foundation/text/RVLog.h"

#include <stdexcept>

namespace RV::detail {
namespace {

// Answers whether it stopped at a placeholder.
bool writeLiteral(std::ostream& stream, std::string_view& format) {
    // In "5%% of %", the pair puts a single "%", and the last sign returns true with nothing left
    // of the format.
    while (!format.empty()) {
        const char character = format.front();
        format.remove_prefix(1);
        if (character == '%') {
            if (!format.starts_with('%')) {
                return true;
            }
            format.remove_prefix(1);
        }
        stream.put(character);
    }
    return false;
}

}  // namespace

void writeUpToPlaceholder(std::ostream& stream, std::string_view& format) {
    if (!writeLiteral(stream, format)) {
        throw std::runtime_error("extra arguments provided to printf");
    }
}

void writeTail(std::ostream& stream, std::string_view format) {
    if (writeLiteral(stream, format)) {
        throw std::runtime_error("invalid format string: missing arguments");
    }
}

}  // namespace RV::detail
