/*
 * Receives the Java side's answers and hands each one, parsed, to the callback registered under
 * its key. The entry points at the end turn the Java string into text and pass it to the registry.
 * A login also updates FBConnector, and an array is first gathered over several calls.
 */
#include "services/facebook/FBDelegator.h"

#include "engine/core/Immortal.h"
#include "jni/Guarded.h"
#include "jni/Strings.h"
#include "services/facebook/FBConnector.h"
#include "services/java/EntryPoints.h"

FBDelegator* FBDelegator::getInstance() {
    static engine::Immortal<FBDelegator> instance;
    return &*instance;
}

void FBDelegator::receiveValue(std::string_view text, int key) {
    take(key)(JsonBox::parse(text));
}

void FBDelegator::receiveLogin(std::string_view text, int key) {
    // An answer whose key is not registered leaves the connector's user as it was.
    if (const Callback callback = take(key)) {
        const JsonBox::Value answer = JsonBox::parse(text);
        FBConnector::get()->setUser(answer["user"]["id"].getString());
        FBConnector::get()->setUserName(answer["user"]["name"].getString());
        callback(answer);
    }
}

void FBDelegator::receiveArrayPiece(std::string_view text, int key) {
    // Each key gathers its own array, so the pieces of two answers may come interleaved.
    JsonBox::Array& elements = accumulator_[key];
    if (text == "start") {
        elements.clear();
    } else if (text == "end") {
        // The array is moved out before erase destroys the entry that elements refers to, and the
        // entry is gone before the callback runs. "start", two objects and "end" give the callback
        // an array of two.
        const JsonBox::Value array = std::move(elements);
        accumulator_.erase(key);
        take(key)(array);
    } else {
        elements.emplace_back(JsonBox::parse(text).getObject());
    }
}

void Java_com_vorbek_lib_FBConnectorBase_sendFBSingleData(JNIEnv* env, jobject /*caller*/, jstring text, jint key) {
    jni::guarded(*env, [&] { FBDelegator::getInstance()->receiveValue(jni::fromJava(*env, text), key); });
}

void Java_com_vorbek_lib_FBConnectorBase_sendFBLoginInfo(JNIEnv* env, jobject /*caller*/, jstring text, jint key) {
    jni::guarded(*env, [&] { FBDelegator::getInstance()->receiveLogin(jni::fromJava(*env, text), key); });
}

void Java_com_vorbek_lib_FBConnectorBase_sendFBArrayData(JNIEnv* env, jobject /*caller*/, jstring text, jint key) {
    jni::guarded(*env, [&] { FBDelegator::getInstance()->receiveArrayPiece(jni::fromJava(*env, text), key); });
}
