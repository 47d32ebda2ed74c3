#pragma once

#include <string>
#include <string_view>

// Bytes as text, after RFC 4648. Bytes travel in a std::string, as the cipher takes and gives them.

// Two upper-case digits per byte.
std::string toBase16(std::string_view bytes);

// Both give no bytes at all for a text that is broken anywhere.
std::string base16To(std::string_view text);
std::string base64To(std::string_view text);
