#pragma once

#include <optional>
#include <string>
#include <string_view>

// RFC 4648 Base64: the standard alphabet, padded with "=".
namespace base64 {

std::string encode(std::string_view bytes);

// White space is skipped and the padding may be left out. Anything else that is not Base64 gives nothing.
std::optional<std::string> decode(std::string_view text);

}  // namespace base64
