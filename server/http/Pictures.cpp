#include "http/Pictures.h"

#include <sys/stat.h>

#include "io/Files.h"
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

std::shared_ptr<const std::string> PictureFiles::read(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return nullptr;
    }
    const std::int64_t changed = status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec;
    {
        const std::scoped_lock lock(mutex_);
        if (const auto found = held_.find(path);
            found != held_.end() && found->second.size == status.st_size && found->second.changed == changed) {
            if (auto bytes = found->second.bytes.lock()) {
                return bytes;
            }
        }
    }
    auto bytes = io::readFile(path);
    if (!bytes) {
        return nullptr;
    }
    auto shared = std::make_shared<const std::string>(std::move(*bytes));
    const std::scoped_lock lock(mutex_);
    held_[path] = {.bytes = shared, .size = status.st_size, .changed = changed};
    return shared;
}

}  // namespace server
