/*
 * Holds the store in memory as one JSON object and replaces the whole file on a change. Keys are
 * encrypted and turned into hexadecimal for lookups as well as for storing, so a lookup relies on
 * equal keys encrypting alike. createJSON has to run before the first change, which would
 * otherwise write a nearly empty store over the player's file.
 */
#include "foundation/save/SaveData.h"

#include "BuildSettings.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Keeping.h"
#include "foundation/cipher/BaseN.h"
#include "foundation/cipher/Des.h"
#include "foundation/text/Numbers.h"
#include "io/Files.h"

namespace {

// A save holds a few dozen members and two for each friend: well under a megabyte for a few thousand friends. Nothing
// far larger can be one, and reading it would only stall the start.
constexpr std::size_t kMostSaveBytes = std::size_t{16} << 20U;

std::string storePath() {
    return engine::device().writableDirectory + "RVDATA";
}

}  // namespace

SaveData::Transaction::Transaction() {
    ++saveData->openTransactions_;
}

// Only the outermost transaction writes: with two nested, the inner one leaves the count at 1 and
// save() returns at once, then the outer one brings it to 0.
SaveData::Transaction::~Transaction() {
    --saveData->openTransactions_;
    saveData->save();
}

SaveData* SaveData::sharedObject() {
    static engine::Immortal<SaveData> instance;
    return &*instance;
}

void SaveData::createJSON() {
    io::removeDrafts(storePath());
    document_ = JsonBox::parse(readF());
    fileHeldIt_ = document_.isObject();
    // True only when there is content that could neither be loaded nor moved out of the way.
    // save() then tries the move again before it writes.
    fileIsDamaged_ = !document_.isObject() && io::hasContent(storePath()) && !engine::setAsideUnreadable(storePath());
}

void SaveData::setKeyValue(std::string_view key, std::string_view value) {
    document_[stringEnc(key)] = stringEnc(value);
    save();
}

void SaveData::setKeyValue(std::string_view key, int value) {
    setKeyValue(key, std::to_string(value));
}

std::string SaveData::getValue(std::string_view key, std::string_view fallback) {
    const std::string text = storedText(key);
    return text.empty() ? std::string(fallback) : text;
}

int SaveData::getValue(std::string_view key, int fallback) {
    const std::string text = storedText(key);
    // A stored "0" counts as a value and gives 0; only an empty text gives the fallback.
    return text.empty() ? fallback : toInt(text);
}

std::string SaveData::storedText(std::string_view key) {
    return stringDecode(document_[stringEnc(key)].getString());
}

std::error_code SaveData::whyUnsaved() const {
    return saved_ ? std::error_code() : engine::lastFailureOf(storePath());
}

void SaveData::checkFile() {
    if (saved_ && fileHeldIt_ && !io::hasContent(storePath())) {
        save();
    }
}

bool SaveData::saveAgain() {
    if (!saved_) {
        save();
    }
    return saved_;
}

void SaveData::save() {
    if (openTransactions_ > 0) {
        return;
    }
    // Cleared before the early return below, so that a write held back by a damaged file also
    // counts as unsaved.
    saved_ = false;
    if (fileIsDamaged_ && !engine::setAsideUnreadable(storePath())) {
        return;
    }
    fileIsDamaged_ = false;
    saved_ = testF(document_.toString(/*indent=*/true));
    fileHeldIt_ = fileHeldIt_ || saved_;
}

bool testF(std::string_view text) {
    const io::Written written = io::replaceFile(storePath(), text, io::Sync::Yes);
    engine::noteWrite(storePath(), written);
    return static_cast<bool>(written);
}

std::string readF() {
    const std::optional<std::string> content = io::readFile(storePath(), kMostSaveBytes);
    if (!content) {
        engine::log("read fail: " + storePath());
        return {};
    }
    // Keeps what stands before the first null character, or everything when there is none.
    return content->substr(0, content->find('\0'));
}

std::string stringEnc(std::string_view text) {
    return toBase16(desEncryption(settings::kStoreKey, text));
}

std::string stringDecode(std::string_view text) {
    return desDecryption(settings::kStoreKey, base16To(text));
}
