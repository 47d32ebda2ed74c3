/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with the
 * object, which therefore cannot be copied.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// An empty folder that is removed with all it holds.
class ScratchFolder final {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "arvendal-XXXXXX") {
        // mkdtemp overwrites the six X in place, so path_ then holds the real name.
        if (::mkdtemp(path_.data()) == nullptr) {
            throw std::runtime_error("cannot make " + path_);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    ~ScratchFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
