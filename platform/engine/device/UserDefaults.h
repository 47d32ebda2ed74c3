#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "engine/device/Keeping.h"
#include "json/JsonBox.h"

namespace engine {

// Small settings in the writable directory, readable by their owner only. Any thread may use them, and a value is on
// the disk when its setter returns.
//
// The file is never the only place where something the player had was lost: one that cannot be read is set aside when
// it is loaded, and one that holds a value that could not be used, or a lasting value about to change, is copied first.
class UserDefaults final {
public:
    // What becomes of the stored text when another takes its place. A lasting text ties the player to something kept
    // elsewhere, such as their account on a server, so the file that held it is kept.
    enum class Old : std::uint8_t { Replaced, Kept };

    static UserDefaults& get();

    // Empty or false when absent or of another type.
    std::string text(const std::string& key);
    bool flag(const std::string& key);

    void setText(const std::string& key, const std::string& text, Old old = Old::Replaced);
    void setFlag(const std::string& key, bool flag);

    // Whether every change has reached the file. While not, the settings are all held here.
    bool isSaved();
    // The reason that the last write failed for; none while all is saved.
    std::error_code whyUnsaved();
    // Writes again what the file has not taken. Answers whether all is saved now.
    bool saveAgain();
    // Writes the file again when it has gone, as it does when its folder is removed and made anew.
    void checkFile();

private:
    JsonBox::Value read(const std::string& key);
    void write(const std::string& key, const JsonBox::Value& value, Old old);
    void save();
    JsonBox::Value& document();

    std::mutex mutex_;
    std::optional<JsonBox::Value> document_;
    // The file holds something that could not be read, and is kept under another name before it is replaced.
    bool fileIsDamaged_ = false;
    // The file holds something that the next write loses, and is copied first. Says what.
    std::optional<KeptFile::Why> fileKeeps_;
    bool unsaved_ = false;
    // The file has held the settings in this run, so that a file gone since has been lost.
    bool fileHeldThem_ = false;
};

}  // namespace engine
