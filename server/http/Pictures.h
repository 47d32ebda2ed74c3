#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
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

// Pictures' files in memory, each read once however many answers are sending it at a time, and let go with the last
// of them. A file that has changed since is read again.
class PictureFiles final {
public:
    std::shared_ptr<const std::string> read(const std::string& path);

private:
    struct Held {
        std::weak_ptr<const std::string> bytes;
        std::int64_t size = 0;
        std::int64_t changed = 0;
    };

    std::mutex mutex_;
    std::map<std::string, Held, std::less<>> held_;
};

}  // namespace server
