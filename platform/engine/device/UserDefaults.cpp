#include "engine/device/UserDefaults.h"

#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "io/Files.h"

namespace engine {
namespace {

std::string path() {
    return device().writableDirectory + "defaults.json";
}

}  // namespace

UserDefaults& UserDefaults::get() {
    static Immortal<UserDefaults> instance;
    return *instance;
}

std::string UserDefaults::text(const std::string& key) {
    return read(key).getString();
}

bool UserDefaults::flag(const std::string& key) {
    return read(key).getBoolean();
}

void UserDefaults::setText(const std::string& key, const std::string& text) {
    write(key, text);
}

void UserDefaults::setFlag(const std::string& key, bool flag) {
    write(key, flag);
}

JsonBox::Value UserDefaults::read(const std::string& key) {
    const std::scoped_lock lock(mutex_);
    return std::as_const(document())[key];
}

void UserDefaults::write(const std::string& key, const JsonBox::Value& value) {
    const std::scoped_lock lock(mutex_);
    if (document()[key] == value && !unsaved_) {
        return;
    }
    document()[key] = value;
    unsaved_ = !io::replaceFile(path(), document().toString(true), io::Sync::Yes);
    if (unsaved_) {
        logError("file failure: " + path());
    }
}

JsonBox::Value& UserDefaults::document() {
    if (!document_) {
        io::removeDrafts(path());
        document_ = JsonBox::parse(io::readFile(path()).value_or("{}"));
    }
    return *document_;
}

}  // namespace engine
