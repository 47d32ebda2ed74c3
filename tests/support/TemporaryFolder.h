#pragma once

#include <string>

// A fresh folder that goes, with all that is in it, when this does.
class TemporaryFolder final {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    // Ends in a separator.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
