#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

struct Content;

inline constexpr std::string_view kPicturePath = "/pictures/";

// The file name that a request for /pictures/NAME or /USER/picture asks for. It is always one that the content
// names, so no path leads to any other file.
std::optional<std::string> pictureAt(std::string_view path, const Content& content);

const char* mediaTypeOf(std::string_view picture);

}  // namespace server
