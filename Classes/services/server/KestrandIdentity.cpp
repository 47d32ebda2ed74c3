#include "services/server/KestrandIdentity.h"

#include "BuildSettings.h"
#include "codec/Base64.h"
#include "engine/device/UserDefaults.h"
#include "services/java/Activity.h"
#include "services/server/KestrandLib.h"

namespace {

struct Record {
    const char* key;
    const char* whenEmpty = "";
    engine::UserDefaults::Old old = engine::UserDefaults::Old::Replaced;

    std::string get() const {
        const std::string text = engine::UserDefaults::get().text(key);
        return text.empty() ? whenEmpty : text;
    }

    void set(const std::string& text) const { engine::UserDefaults::get().setText(key, text, old); }
};

constexpr const char* kStaleAccount = "9999";

// The server knows the player by it, together with the device id. A new one means a new account, and the old one is the
// way back to the player's rankings, should the old device id come back.
constexpr Record kAuID{.key = "KESTRAND_AUID", .old = engine::UserDefaults::Old::Kept};
constexpr Record kEmail{"KESTRAND_EMAIL"};
constexpr Record kNick{"KESTRAND_NICK"};
constexpr Record kFlag{"KESTRAND_FLAG"};
constexpr Record kLanguage{"KESTRAND_LANG", "en"};
constexpr Record kCreationTime{"KESTRAND_CTIME", kStaleAccount};

}  // namespace

KestrandIdentity::KestrandIdentity() : secretKey_(settings::kServerKey), javaClassName_(kActivityClass) {}

void KestrandIdentity::configure(const std::string& secretKey, const std::string& javaClassName) {
    const std::scoped_lock lock(mutex_);
    secretKey_ = secretKey;
    javaClassName_ = javaClassName;
}

std::string KestrandIdentity::getAuID() const {
    return kAuID.get();
}

// A server that gives a new account at each answer, before it carries out anything, would otherwise leave a copy of
// the settings for each.
void KestrandIdentity::setAuID(const std::string& auID) {
    if (auID == getAuID()) {
        return;
    }
    const bool used = accountUsed_.exchange(false);
    engine::UserDefaults::get().setText(kAuID.key, auID, used ? kAuID.old : engine::UserDefaults::Old::Replaced);
}

void KestrandIdentity::noteAccountUsed() {
    accountUsed_ = true;
}

std::string KestrandIdentity::getEmail() const {
    return kEmail.get();
}

void KestrandIdentity::setEmail(const std::string& email) {
    kEmail.set(email);
}

std::string KestrandIdentity::getNick() const {
    return kNick.get();
}

void KestrandIdentity::setNick(std::string nick) {
    KestrandLib::replaceString(nick, "|", "l");
    kNick.set(nick);
}

std::string KestrandIdentity::getFlag() const {
    return kFlag.get();
}

void KestrandIdentity::setFlag(const std::string& flag) {
    kFlag.set(flag);
}

std::string KestrandIdentity::getLanguage() const {
    return kLanguage.get();
}

void KestrandIdentity::setLanguage(const std::string& language) {
    kLanguage.set(language);
}

std::string KestrandIdentity::getCTime() const {
    return kCreationTime.get();
}

void KestrandIdentity::setCTime(const std::string& creationTime) {
    kCreationTime.set(creationTime);
}

void KestrandIdentity::markAccountStale() {
    setCTime(kStaleAccount);
}

std::string KestrandIdentity::getUdid() const {
    return read(udid_);
}

void KestrandIdentity::setUdid(const std::string& udid) {
    const std::scoped_lock lock(mutex_);
    udid_ = udid;
}

std::string KestrandIdentity::getDeviceID() const {
    return base64::encode(findActivity(read(javaClassName_)).callForText("getUDID").value_or(""));
}

std::string KestrandIdentity::getDeviceInfo() const {
    return findActivity(read(javaClassName_)).callForText("getDeviceInfo").value_or("unknown");
}

std::string KestrandIdentity::getSecretKey() const {
    return read(secretKey_);
}

std::string KestrandIdentity::getToken() const {
    return KestrandLib::KDCreateToken(getAuID(), getUdid(), getFlag(), getLanguage(), getNick(), getEmail(),
                                      getPlatform(), getCTime(), getSecretKey(), getDeviceInfo());
}

std::string KestrandIdentity::read(const std::string& field) const {
    const std::scoped_lock lock(mutex_);
    return field;
}
