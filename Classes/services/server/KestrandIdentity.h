#pragma once

#include <atomic>
#include <mutex>
#include <string>

// Who the player is to the game server. The records outlast the run, outside the save file. Any thread may use it.
class KestrandIdentity {
public:
    std::string getAuID() const;
    // The file keeps a copy of the account it gives way to, unless the server gave that one and carried out nothing
    // under it.
    void setAuID(const std::string& auID);
    // The server has carried out a batch under the account.
    void noteAccountUsed();
    std::string getEmail() const;
    void setEmail(const std::string& email);
    std::string getNick() const;
    // Bars separate the fields of the token, so each becomes the letter l.
    void setNick(std::string nick);
    std::string getFlag() const;
    void setFlag(const std::string& flag);
    std::string getLanguage() const;
    void setLanguage(const std::string& language);
    // When the account was created.
    std::string getCTime() const;
    void setCTime(const std::string& creationTime);
    // Makes the next token tell the server that the account has to be renewed.
    void markAccountStale();

    // The device id in Base64, as it was read at set-up.
    std::string getUdid() const;
    void setUdid(const std::string& udid);
    // These two ask the Java side each time.
    std::string getDeviceID() const;
    std::string getDeviceInfo() const;
    static std::string getPlatform() { return "android"; }

    std::string getSecretKey() const;
    std::string getToken() const;

protected:
    KestrandIdentity();
    ~KestrandIdentity() = default;

    void configure(const std::string& secretKey, const std::string& javaClassName);

private:
    std::string read(const std::string& field) const;

    // An account that came from the file may hold anything.
    std::atomic<bool> accountUsed_ = true;
    mutable std::mutex mutex_;
    std::string secretKey_;
    std::string javaClassName_;
    std::string udid_;
};
