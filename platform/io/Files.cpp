#include "io/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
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

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Writes the content into a new file beside the path, under a name of its own so that two writers never mix their
// bytes. Answers that name, or nothing, with errno telling why, and no file left.
std::optional<std::string> writeDraft(const std::string& path, std::string_view content, Sync sync) {
    std::string draftPath = path + kDraftMark + "XXXXXX";
    Descriptor draft(::mkostemp(draftPath.data(), O_CLOEXEC));
    if (!draft.isOpen()) {
        return std::nullopt;
    }
    if (writeAll(draft, content) && (sync == Sync::No || ::fsync(draft.get()) == 0) && draft.close()) {
        return draftPath;
    }
    const int why = errno;
    ::unlink(draftPath.c_str());
    errno = why;
    return std::nullopt;
}

// A new name in a folder reaches the disk when the folder is flushed. Some file systems cannot flush a folder, and need
// not: they say so.
std::error_code syncFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    const Descriptor descriptor(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.isOpen() || (::fsync(descriptor.get()) != 0 && errno != EINVAL)) {
        return lastError();
    }
    return {};
}

// The path followed by the mark, and from the second on by a number too: "RVDATA.damaged", "RVDATA.damaged2".
std::string markedName(const std::string& path, std::string_view mark, int number) {
    return path + std::string(mark) + (number == 1 ? std::string() : std::to_string(number));
}

// A new file under the name, never over what is there, written and flushed whole, or none at all: for a file system
// that makes no links.
std::error_code writeNewFile(const std::string& path, std::string_view content) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.isOpen()) {
        return lastError();
    }
    if (writeAll(file, content) && ::fsync(file.get()) == 0 && file.close()) {
        return syncFolderOf(path);
    }
    const std::error_code why = lastError();
    ::unlink(path.c_str());
    return why;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status = {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        return std::nullopt;
    }
    std::string content;
    std::array<char, kReadChunkBytes> chunk;
    while (const ssize_t count = ::read(file.get(), chunk.data(), chunk.size())) {
        if (count > 0) {
            content.append(chunk.data(), static_cast<std::size_t>(count));
            // It may have grown since.
            if (content.size() > maxBytes) {
                return std::nullopt;
            }
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return content;
}

Written replaceFile(const std::string& path, std::string_view content, Sync sync) {
    const std::optional<std::string> draft = writeDraft(path, content, sync);
    if (!draft) {
        return {lastError()};
    }
    if (std::rename(draft->c_str(), path.c_str()) != 0) {
        const std::error_code why = lastError();
        ::unlink(draft->c_str());
        return {why};
    }
    return {sync == Sync::Yes ? syncFolderOf(path) : std::error_code()};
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

std::optional<std::string> setAside(const std::string& path, std::string_view mark) {
    int number = 1;
    while (exists(markedName(path, mark, number))) {
        ++number;
    }
    std::string name = markedName(path, mark, number);
    if (std::rename(path.c_str(), name.c_str()) == 0) {
        return name;
    }
    return errno == ENOENT ? std::optional(std::string()) : std::nullopt;
}

std::optional<std::string> keepCopy(const std::string& path, std::string_view mark) {
    if (!exists(path)) {
        return std::string();
    }
    const std::optional<std::string> content = readFile(path);
    const std::optional<std::string> draft = content ? writeDraft(path, *content, Sync::Yes) : std::nullopt;
    if (!draft) {
        return std::nullopt;
    }
    // A link is never made over what is there, not even over a copy that another process keeps at the same moment.
    // Where the file system makes no links, as FAT and exFAT do not, the copy is written again under its name.
    std::optional<std::string> kept;
    for (int number = 1; !kept; ++number) {
        std::string name = markedName(path, mark, number);
        std::error_code error;
        if (::link(draft->c_str(), name.c_str()) != 0) {
            error = lastError();
            if (error.value() != EEXIST) {
                error = writeNewFile(name, *content);
            }
        }
        if (!error) {
            kept = std::move(name);
        } else if (error.value() != EEXIST) {
            errno = error.value();
            break;
        }
    }
    const int why = errno;
    ::unlink(draft->c_str());
    errno = why;
    return kept;
}

std::vector<std::string> markedCopies(const std::string& path, std::string_view mark) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + std::string(mark);
    std::vector<std::string> copies;
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        const std::string_view number = std::string_view(name).substr(std::min(prefix.size(), name.size()));
        if (name.starts_with(prefix) &&
            (number.empty() || (number.front() != '0' && number.find_first_not_of("0123456789") == number.npos))) {
            copies.push_back(entry->path());
        }
    }
    return copies;
}

Hold holdFolder(const std::string& path) {
    Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen()) {
        return Hold::Unsupported;
    }
    while (::flock(folder.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return Hold::HeldByAnother;
        }
        if (errno != EINTR) {
            return Hold::Unsupported;
        }
    }
    // The system lets go of it as the process ends, however it ends.
    static_cast<void>(folder.release());
    return Hold::Held;
}

}  // namespace io
