/*
 * Turns each social-network request into a call of a named method on the Java activity. The
 * requests that expect an answer all go through ask, which registers their callback with
 * FBDelegator and sends its key along. The answer comes back to FBDelegator under that key.
 */
#include "services/facebook/FBJavaBridge.h"

#include <utility>

#include "engine/core/Immortal.h"
#include "services/java/Activity.h"

FBJavaBridge* FBJavaBridge::getInstance() {
    static engine::Immortal<FBJavaBridge> instance;
    return &*instance;
}

FBJavaBridge::FBJavaBridge() {
    setJNI(kActivityClass);
}

// Later calls go to the object found here. Callbacks that already wait are not affected, since
// FBDelegator holds them.
void FBJavaBridge::setJNI(const std::string& className) {
    activity_ = findActivity(className);
}

// No callback is registered and no key is sent, so the caller hears nothing back.
void FBJavaBridge::callJava_simple(const char* method) const {
    activity_.call(method);
}

void FBJavaBridge::callJava_fblogin(Callback callback) const {
    ask("fb_login", {}, std::move(callback));
}

void FBJavaBridge::callJava_fbscores(const std::string& appId, const std::string& userId, Callback callback) const {
    ask("fb_getscores", {appId, userId}, std::move(callback));
}

void FBJavaBridge::callJava_fbgetreuqests(const std::string& userId, Callback callback) const {
    ask("fb_getrequest", {userId}, std::move(callback));
}

void FBJavaBridge::callJava_removeRequest(const std::string& requestId, Callback callback) const {
    ask("fb_removeRequest", {requestId}, std::move(callback));
}

void FBJavaBridge::callJava_sendRequest(const std::string& friendId, const std::string& message,
                                        const std::string& type, Callback callback) const {
    ask("fb_sendRequest", {friendId, message, type}, std::move(callback));
}

void FBJavaBridge::callJava_sendInvite(const std::string& friendId, const std::string& appName,
                                       const std::string& message, const std::string& link,
                                       const std::string& pictureLink, Callback callback) const {
    ask("fb_sendInvite", {friendId, appName, message, link, pictureLink}, std::move(callback));
}

void FBJavaBridge::callJava_fbsendscore(const std::string& userId, int score, Callback callback) const {
    ask("fb_sendScore", {userId, score}, std::move(callback));
}

// The callback is registered from inside callWithKey, through the lambda, and not beforehand, so
// that no entry is left waiting for a call that could not be made. The lambda moves the callback
// away and may therefore run only once. The first request registered gets key 1, the next one 2.
void FBJavaBridge::ask(const char* method, jni::Arguments arguments, Callback callback) const {
    activity_.callWithKey(method, std::move(arguments),
                          [&] { return FBDelegator::getInstance()->add(std::move(callback)); });
}
