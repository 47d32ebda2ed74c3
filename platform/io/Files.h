#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace io {

// Whether a write waits for the disk, the file's folder included. Without it a file survives the death of the process,
// but not a power cut.
enum class Sync : std::uint8_t { No, Yes };

// The whole of a regular file, or nothing when the path holds anything else, the file is longer than the limit or it
// cannot be read. Never waits, not even on a named pipe that nobody writes to.
std::optional<std::string> readFile(const std::string& path,
                                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// What became of a write: true when it went through, and otherwise the system's reason.
struct Written {
    std::error_code error;
    explicit operator bool() const { return !error; }
};

// Leaves the file wholly new and readable by its owner only, or gives the reason and leaves it as it was.
Written replaceFile(const std::string& path, std::string_view content, Sync sync = Sync::No);

// A process that dies while replacing the file leaves its draft beside it. Whoever keeps the file calls this at start.
void removeDrafts(const std::string& path);

// Whether the path holds anything but an empty regular file: what cannot be read there may still be worth keeping.
bool hasContent(const std::string& path);

// Renames whatever the path holds to the path followed by the mark, or by the mark and 2, 3 and so on, never over what
// was set aside before. Answers the new path, empty when there was nothing to move, or nothing, with errno telling why,
// when it stays.
std::optional<std::string> setAside(const std::string& path, std::string_view mark);

// Copies the file byte for byte to a name chosen as setAside chooses one, and answers that name, empty when there was
// no file, or nothing, with errno telling why, when the copy could not be made.
std::optional<std::string> keepCopy(const std::string& path, std::string_view mark);

// The paths of what setAside or keepCopy has left beside the file under the mark, whatever their numbers.
std::vector<std::string> markedCopies(const std::string& path, std::string_view mark);

// What became of an attempt to hold a folder for one process alone.
enum class Hold : std::uint8_t { Held = 0, HeldByAnother = 1, Unsupported = 2 };

// Holds the folder until the process ends, whatever becomes of the files in it, or says that another process holds it.
// Some file systems cannot hold a folder; the descriptor is not handed down to programs that the process starts.
Hold holdFolder(const std::string& path);

}  // namespace io
