#include "engine/device/UserDefaults.h"

#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "io/Files.h"

namespace engine {
namespace {

constexpr std::string_view kDamagedMark = ".damaged";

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
    // The damaged file may hold the player's server account, which a new one would take the place of.
    if (fileIsDamaged_ && !io::setAside(path(), kDamagedMark)) {
        unsaved_ = true;
    } else {
        fileIsDamaged_ = false;
        unsaved_ = !io::replaceFile(path(), document().toString(true), io::Sync::Yes);
    }
    if (unsaved_) {
        logError("file failure: " + path());
    }
}

JsonBox::Value& UserDefaults::document() {
    if (!document_) {
        io::removeDrafts(path());
        const std::optional<std::string> text = io::readFile(path());
        document_ = JsonBox::parse(text.value_or("{}"));
        fileIsDamaged_ = (!text || !document_->isObject()) && io::hasContent(path());
        if (fileIsDamaged_) {
            log("cannot read " + path() + "; it is set aside at the first change");
        }
    }
    return *document_;
}

}  // namespace engine
