/*
 * Calls the activity's methods and settles what the game gets when the Java side gives nothing.
 * Texts are returned directly by callForText. Downloads, web views and purchases instead register
 * a callback under a key, and their answers arrive through URLDelegator or InAppDelegator.
 */
#include "services/java/JNIRelper.h"

#include "engine/core/Immortal.h"
#include "services/java/Activity.h"

namespace {

// The Java side's getUDID expects this argument.
constexpr const char* kUdidArgument = "cbqj6/zpfh9/ekcf5/bwii6/lbib6/vogz0";

}  // namespace

JNIRelper* JNIRelper::getInstance() {
    static engine::Immortal<JNIRelper> instance;
    return &*instance;
}

JNIRelper::JNIRelper() {
    setJNI(kActivityClass);
}

void JNIRelper::setJNI(const std::string& className) {
    activity_ = findActivity(className);
}

// Puts an empty object in the activity's place; setJNI finds one again.
void JNIRelper::releaseJNI() {
    activity_ = {};
}

// Only a missing text falls back to the key; an empty one is returned as it is, unlike in
// textOrZero.
std::string JNIRelper::callJava_getUTF8String(const std::string& key) const {
    return activity_.callForText("getUTF8String", {key}).value_or(key);
}

std::string JNIRelper::callJava_getPrice(const std::string& productId) const {
    return textOrZero("getPrice", productId);
}

std::string JNIRelper::callJava_getUDID() const {
    return textOrZero("getUDID", kUdidArgument);
}

std::string JNIRelper::callJava_getDeviceInfo() const {
    return callJava_getUDID();
}

std::string JNIRelper::callJava_keepFiles() const {
    return activity_.callForText("keepFiles").value_or("");
}

std::string JNIRelper::callJava_setAsideFiles() const {
    return activity_.callForText("setAsideFiles").value_or("");
}

void JNIRelper::callJava_otherApp(const std::string& storeLink) const {
    activity_.call("otherApp", {storeLink});
}

void JNIRelper::callJava_simple(const char* method) const {
    activity_.call(method);
}

// Downloads and web views share one registry and one run of keys, so a key never stands for one of
// each.
void JNIRelper::callJava_getDataFromURL(const std::string& url, URLDelegator::Callback callback) const {
    activity_.callWithKey("getDataFromURL", {url},
                          [&] { return URLDelegator::getInstance()->add(std::move(callback)); });
}

void JNIRelper::callJava_addWebView(const std::string& url, int x, int y, int width, int height,
                                    URLDelegator::Callback callback) const {
    activity_.callWithKey("addWebView", {url, x, y, width, height},
                          [&] { return URLDelegator::getInstance()->add(std::move(callback)); });
}

void JNIRelper::callJava_moveWebView(int x, int y) const {
    activity_.call("moveWebView", {x, y});
}

// The result is handed up because a callback that was never registered cannot report the failure
// itself.
bool JNIRelper::buyItem(const std::string& productId, InAppDelegator::Callback callback) const {
    return activity_.callWithKey("buyItem", {productId},
                                 [&] { return InAppDelegator::getInstance()->add(std::move(callback)); });
}

// No answer and an empty answer both become "0", while a text such as "1.99" passes unchanged. A
// caller therefore cannot tell a "0" that the Java side sent from no answer.
std::string JNIRelper::textOrZero(const char* method, const std::string& argument) const {
    const std::string text = activity_.callForText(method, {argument}).value_or("");
    return text.empty() ? "0" : text;
}
