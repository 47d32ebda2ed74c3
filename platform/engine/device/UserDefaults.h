#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "json/JsonBox.h"

namespace engine {

// Small settings in the writable directory, readable by their owner only. Any thread may use them, and a value is on
// the disk when its setter returns.
class UserDefaults final {
public:
    static UserDefaults& get();

    // Empty or false when absent or of another type.
    std::string text(const std::string& key);
    bool flag(const std::string& key);

    void setText(const std::string& key, const std::string& text);
    void setFlag(const std::string& key, bool flag);

private:
    JsonBox::Value read(const std::string& key);
    void write(const std::string& key, const JsonBox::Value& value);
    JsonBox::Value& document();

    std::mutex mutex_;
    std::optional<JsonBox::Value> document_;
    // The file holds something that could not be read, and is kept under another name before it is replaced.
    bool fileIsDamaged_ = false;
    bool unsaved_ = false;
};

}  // namespace engine
