#include "io/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/Descriptor.h"

namespace io {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunkBytes = 16384;
constexpr const char* kDraftMark = ".draft-";

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    std::string content;
    std::array<char, kReadChunkBytes> chunk;
    while (const ssize_t count = ::read(file.get(), chunk.data(), chunk.size())) {
        if (count > 0) {
            content.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return content;
}

bool replaceFile(const std::string& path, std::string_view content, Sync sync) {
    // A name of its own for each write, so that two writers never mix their bytes in one draft.
    std::string draftPath = path + kDraftMark + "XXXXXX";
    Descriptor draft(::mkostemp(draftPath.data(), O_CLOEXEC));
    if (!draft.isOpen()) {
        return false;
    }
    const bool replaced = writeAll(draft, content) && (sync == Sync::No || ::fsync(draft.get()) == 0) &&
                          draft.close() && std::rename(draftPath.c_str(), path.c_str()) == 0;
    if (!replaced) {
        ::unlink(draftPath.c_str());
    }
    return replaced;
}

void removeDrafts(const std::string& path) {
    std::error_code error;
    const fs::path stem = fs::absolute(path + kDraftMark, error);
    for (fs::directory_iterator entry(stem.parent_path(), error); entry != end(entry); entry.increment(error)) {
        if (entry->path().filename().string().starts_with(stem.filename().string())) {
            ::unlink(entry->path().c_str());
        }
    }
}

bool hasContent(const std::string& path) {
    std::error_code error;
    return exists(path) && !(fs::is_regular_file(path, error) && fs::is_empty(path, error));
}

bool setAside(const std::string& path, std::string_view mark) {
    const std::string stem = path + std::string(mark);
    std::string name = stem;
    for (int number = 2; exists(name); ++number) {
        name = stem + std::to_string(number);
    }
    std::error_code error;
    fs::rename(path, name, error);
    return !error || error == std::errc::no_such_file_or_directory;
}

}  // namespace io
