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

// Read under the lock, so that answers asking for a file at once wait for the one copy instead of each reading its own.
std::shared_ptr<const std::string> PictureFiles::read(const std::string& path) {
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0) {
        return nullptr;
    }
    const std::int64_t changed = status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec;
    const std::scoped_lock lock(mutex_);
    Held& held = held_[path];
    if (auto bytes = held.bytes.lock(); bytes && held.size == status.st_size && held.changed == changed) {
        return bytes;
    }
    auto bytes = io::readFile(path);
    if (!bytes) {
        return nullptr;
    }
    auto shared = std::make_shared<const std::string>(std::move(*bytes));
    held = {.bytes = shared, .size = status.st_size, .changed = changed};
    return shared;
}

}  // namespace server
