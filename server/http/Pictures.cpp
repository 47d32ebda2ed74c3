#include "http/Pictures.h"

#include "rules/Content.h"

namespace server {
namespace {

constexpr std::string_view kProfileSuffix = "/picture";

}  // namespace

std::optional<std::string> pictureAt(std::string_view path, const Content& content) {
    if (path.starts_with(kPicturePath)) {
        path.remove_prefix(kPicturePath.size());
        // The game adds the size it would like to an icon's address, as in "=s76-c".
        const std::string_view name = path.substr(0, path.find('='));
        return content.showsPicture(name) ? std::optional<std::string>(name) : std::nullopt;
    }
    if (path.ends_with(kProfileSuffix)) {
        path.remove_suffix(kProfileSuffix.size());
        path.remove_prefix(path.starts_with('/') ? 1 : 0);
        if (const auto found = content.profilePictures.find(path); found != content.profilePictures.end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

const char* mediaTypeOf(std::string_view picture) {
    return picture.ends_with(".png") ? "image/png" : "image/jpeg";
}

}  // namespace server
