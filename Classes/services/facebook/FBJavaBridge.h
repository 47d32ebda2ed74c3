/*
 * Gives FBConnector typed calls to the activity's social-network methods. None of them returns a
 * result: an answer reaches the callback through FBDelegator, so a target that dies first has to
 * withdraw its callbacks there.
 */
#pragma once

#include <string>

#include "jni/JavaObject.h"
#include "services/facebook/FBDelegator.h"

// The activity's social-network methods. One that the Java side lacks registers nothing and is never answered.
class FBJavaBridge final {
public:
    using Callback = FBDelegator::Callback;

    static FBJavaBridge* getInstance();

    FBJavaBridge();

    // The constructor already does this with kActivityClass, so a further call is needed only to
    // switch to another class's activity.
    void setJNI(const std::string& className);

    // The Java method has to be one without arguments, as none are passed.
    void callJava_simple(const char* method) const;
    void callJava_fblogin(Callback callback) const;
    void callJava_fbscores(const std::string& appId, const std::string& userId, Callback callback) const;
    void callJava_fbgetreuqests(const std::string& userId, Callback callback) const;
    void callJava_removeRequest(const std::string& requestId, Callback callback) const;
    void callJava_sendRequest(const std::string& friendId, const std::string& message, const std::string& type,
                              Callback callback) const;
    void callJava_sendInvite(const std::string& friendId, const std::string& appName, const std::string& message,
                             const std::string& link, const std::string& pictureLink, Callback callback) const;
    void callJava_fbsendscore(const std::string& userId, int score, Callback callback) const;

private:
    // The callback is taken by value because it is moved on into the registry.
    void ask(const char* method, jni::Arguments arguments, Callback callback) const;

    jni::JavaObject activity_;
};
