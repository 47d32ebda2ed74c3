#pragma once

#include <string>
#include <utility>

#include "jni/JavaObject.h"
#include "services/java/InAppDelegator.h"
#include "services/java/URLDelegator.h"

// The activity's texts, store and web pages. A method that the Java side lacks does nothing. Game thread only.
class JNIRelper final {
public:
    static JNIRelper* getInstance();

    JNIRelper();

    void setJNI(const std::string& className);
    void releaseJNI();

    // The key itself when there is no such text.
    std::string callJava_getUTF8String(const std::string& key) const;
    // These three give "0" when the Java side has nothing to say.
    std::string callJava_getPrice(const std::string& productId) const;
    std::string callJava_getUDID() const;
    std::string callJava_getDeviceInfo() const;
    // Writes what the Java side keeps on the disk for the game, and answers the system's words for why one of its files
    // still is not written there, or the empty text.
    std::string callJava_keepFiles() const;
    // The files that the Java side could not read and set aside since it was last asked, a line each: the file's
    // name, a tab and the name it is kept under.
    std::string callJava_setAsideFiles() const;

    // False when the store could not be asked, so that no answer will come. This form has no target that could
    // withdraw it: a purchase has to be credited even when its shop is gone.
    bool callJava_buyItem(const std::string& productId, InAppDelegator::Callback::Function onAnswer) const {
        return buyItem(productId, {nullptr, std::move(onAnswer)});
    }
    template <class Target, class Handler>
    bool callJava_buyItem(const std::string& productId, Target target, Handler handler) const {
        return buyItem(productId, {target, std::move(handler)});
    }

    void callJava_otherApp(const std::string& storeLink) const;
    void callJava_simple(const char* method) const;

    void callJava_getDataFromURL(const std::string& url, URLDelegator::Callback callback) const;
    void callJava_addWebView(const std::string& url, int x, int y, int width, int height,
                             URLDelegator::Callback callback) const;
    void callJava_moveWebView(int x, int y) const;

private:
    bool buyItem(const std::string& productId, InAppDelegator::Callback callback) const;
    std::string textOrZero(const char* method, const std::string& argument) const;

    jni::JavaObject activity_;
};
