#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "io/Files.h"

// What the game does with its files in the writable directory when they cannot be read or written, and what it says of
// it. A player who has lost something finds it beside the file, and a line on the error output tells where.
namespace engine {

// A file that was set aside because it could not be read, or copied before a change lost what it held: a value that
// could not be used, or a lasting one.
struct KeptFile {
    enum class Why : std::uint8_t { Unreadable, Unusable, Lasting };
    std::string path;
    // The name it is kept under, beside it.
    std::string keptAs;
    Why why = Why::Unreadable;
};

// Moves a file that could not be read out of the way, as its path with ".damaged" added, and says where it went.
// Answers whether the path is free now.
bool setAsideUnreadable(const std::string& path);

// Keeps a copy of the file as it stands, as its path with ".kept" added, before a change loses what it holds, and says
// so. Answers whether the copy was made; the change waits until it can be.
bool keepBeforeChange(const std::string& path, KeptFile::Why why);

// The copies that keepBeforeChange has made of the file, and that are still there.
std::vector<std::string> keptCopiesOf(const std::string& path);

// Says that a file could not be written, with the system's reason, once for each file and reason, until a write of it
// goes through again.
void noteWrite(const std::string& path, const io::Written& written);

// Why the last write or setting aside of the file failed, as long as it fails; none once it has gone through.
std::error_code lastFailureOf(const std::string& path);

// What has been set aside or copied since this was last asked, in that order.
std::vector<KeptFile> takeKeptFiles();

}  // namespace engine
