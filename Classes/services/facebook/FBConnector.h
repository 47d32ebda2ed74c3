#pragma once

#include <string>
#include <utility>

#include "services/facebook/FBJavaBridge.h"
#include "services/facebook/ProfilePictures.h"

// The social network as the screens see it. A handler is a member function of its target, or any function, that takes
// a `const JsonBox::Value&`. A target calls FBDelegator::removeTarget in its destructor.
class FBConnector final : public engine::Object {
public:
    static FBConnector* get();

    FBConnector();

    void setup(const std::string& appId) { appId_ = appId; }

    // Someone has logged in, in this run or an earlier one.
    bool isUsed() const { return !userId_.empty(); }
    // Someone has logged in during this run.
    bool isLogin() const { return !userName_.empty(); }

    const std::string& userId() const { return userId_; }
    const std::string& userName() const { return userName_; }
    bool sendPermission() const { return sendPermission_; }
    void setUser(const std::string& id);
    void setUserName(const std::string& name) { userName_ = name; }
    void setSendPermission(bool permitted);

    // Answers {"user": {"id", "name"}, "error"}.
    void login(auto target, auto handler) { bridge().callJava_fblogin({target, std::move(handler)}); }
    void logout();

    // Answers an array of {"user": {"id", "name"}, "score"}. A friend who has not played has a negative score.
    void getScores(auto target, auto handler) {
        bridge().callJava_fbscores(appId_, userId_, {target, std::move(handler)});
    }
    void sendScore(int score, auto target, auto handler) {
        bridge().callJava_fbsendscore(userId_, score, {target, std::move(handler)});
    }

    // Answers an array of {"id", "from": {"id", "name"}}.
    void getRequests(auto target, auto handler) {
        bridge().callJava_fbgetreuqests(userId_, {target, std::move(handler)});
    }

    // These three answer {"error", "id"}, with the id that they were given.
    void removeRequests(const std::string& requestId, auto target, auto handler) {
        bridge().callJava_removeRequest(requestId, {target, std::move(handler)});
    }
    void sendRequest(const std::string& friendId, const std::string& message, const std::string& type, auto target,
                     auto handler) {
        bridge().callJava_sendRequest(friendId, message, type, {target, std::move(handler)});
    }
    void sendInvite(const std::string& friendId, const std::string& appName, const std::string& message,
                    const std::string& link, const std::string& pictureLink, auto target, auto handler) {
        bridge().callJava_sendInvite(friendId, appName, message, link, pictureLink, {target, std::move(handler)});
    }

    // The user's picture at that size in points, or a placeholder that will show it once it has arrived.
    engine::Sprite* getProfileSprite(const std::string& userId, int width, int height) {
        return pictures_.spriteFor(userId, width, height);
    }

private:
    static const FBJavaBridge& bridge() { return *FBJavaBridge::getInstance(); }

    void imageDown() { pictures_.handOver(); }

    std::string appId_;
    std::string userId_;
    std::string userName_;
    bool sendPermission_;
    ProfilePictures pictures_;
};
