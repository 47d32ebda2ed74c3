#include "engine/device/UserDefaults.h"

#include <algorithm>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/device/Device.h"
#include "engine/device/Keeping.h"
#include "io/Files.h"

namespace engine {
namespace {

// A handful of short texts and flags. Nothing far larger can be the settings, and reading it would only stall the
// start.
constexpr std::size_t kMostBytes = std::size_t{1} << 20U;

std::string path() {
    return device().writableDirectory + "defaults.json";
}

// Only texts and flags are stored, so anything else there was written by someone else and read as absent.
bool isOfTheSameKind(const JsonBox::Value& stored, const JsonBox::Value& value) {
    return stored.isString() == value.isString() && stored.isBoolean() == value.isBoolean();
}

// What the change loses, if anything.
std::optional<KeptFile::Why> loss(const JsonBox::Value& stored, const JsonBox::Value& value, UserDefaults::Old old) {
    if (stored.isNull() || stored == value) {
        return std::nullopt;
    }
    if (!isOfTheSameKind(stored, value)) {
        return KeptFile::Why::Unusable;
    }
    if (old == UserDefaults::Old::Kept && !stored.getString().empty()) {
        return KeptFile::Why::Lasting;
    }
    return std::nullopt;
}

// Whether a copy kept beside the file already holds the text under the key, so that losing it from the file loses
// nothing.
bool isKept(const std::string& key, const JsonBox::Value& text) {
    return std::ranges::any_of(keptCopiesOf(path()), [&](const std::string& copy) {
        const std::optional<std::string> content = io::readFile(copy, kMostBytes);
        const JsonBox::Value kept = JsonBox::parse(content.value_or("{}"));
        return kept.isObject() && kept[key] == text;
    });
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

void UserDefaults::setText(const std::string& key, const std::string& text, Old old) {
    write(key, text, old);
}

void UserDefaults::setFlag(const std::string& key, bool flag) {
    write(key, flag, Old::Replaced);
}

bool UserDefaults::isSaved() {
    const std::scoped_lock lock(mutex_);
    return !unsaved_;
}

std::error_code UserDefaults::whyUnsaved() {
    const std::scoped_lock lock(mutex_);
    return unsaved_ ? lastFailureOf(path()) : std::error_code();
}

bool UserDefaults::saveAgain() {
    const std::scoped_lock lock(mutex_);
    if (unsaved_) {
        save();
    }
    return !unsaved_;
}

void UserDefaults::checkFile() {
    const std::scoped_lock lock(mutex_);
    if (!unsaved_ && fileHeldThem_ && !io::hasContent(path())) {
        save();
    }
}

JsonBox::Value UserDefaults::read(const std::string& key) {
    const std::scoped_lock lock(mutex_);
    return std::as_const(document())[key];
}

void UserDefaults::write(const std::string& key, const JsonBox::Value& value, Old old) {
    const std::scoped_lock lock(mutex_);
    const JsonBox::Value stored = std::as_const(document())[key];
    if (stored == value && !unsaved_) {
        return;
    }
    // A lasting text weighs more than a value that could not be used, and one that is kept already weighs nothing.
    if (const auto lost = loss(stored, value, old);
        lost && fileKeeps_ != KeptFile::Why::Lasting && !(lost == KeptFile::Why::Lasting && isKept(key, stored))) {
        fileKeeps_ = lost;
    }
    document()[key] = value;
    save();
}

void UserDefaults::save() {
    unsaved_ = true;
    if (fileIsDamaged_ && !setAsideUnreadable(path())) {
        return;
    }
    fileIsDamaged_ = false;
    if (fileKeeps_ && !keepBeforeChange(path(), *fileKeeps_)) {
        return;
    }
    fileKeeps_.reset();
    const io::Written written = io::replaceFile(path(), document().toString(true), io::Sync::Yes);
    noteWrite(path(), written);
    unsaved_ = !written;
    fileHeldThem_ = fileHeldThem_ || !unsaved_;
}

JsonBox::Value& UserDefaults::document() {
    if (!document_) {
        io::removeDrafts(path());
        const std::optional<std::string> text = io::readFile(path(), kMostBytes);
        document_ = JsonBox::parse(text.value_or("{}"));
        fileHeldThem_ = text && document_->isObject() && io::hasContent(path());
        fileIsDamaged_ = (!text || !document_->isObject()) && io::hasContent(path()) && !setAsideUnreadable(path());
    }
    return *document_;
}

}  // namespace engine
