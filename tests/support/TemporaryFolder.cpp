/*
 * Makes a uniquely named folder and removes it without throwing.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "arvendal-XXXXXX") {
    if (!mkdtemp(path_.data())) {
        throw std::system_error(errno, std::generic_category(), path_);
    }
    // Added only now, because mkdtemp needs the X's at the very end.
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
