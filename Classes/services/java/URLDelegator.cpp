/*
 * Leads the text of a download or of a web view to the callback that JNIRelper registered under
 * the same key.
 */
#include "services/java/URLDelegator.h"

#include "engine/core/Immortal.h"
#include "jni/Guarded.h"
#include "jni/Strings.h"
#include "services/java/EntryPoints.h"

URLDelegator* URLDelegator::getInstance() {
    static engine::Immortal<URLDelegator> instance;
    return &*instance;
}

void Java_com_vorbek_lib_RVActivityBase_sendDataFromURL(JNIEnv* env, jobject /*caller*/, jstring text, jint key) {
    jni::guarded(*env, [&] { URLDelegator::getInstance()->take(key)(jni::fromJava(*env, text)); });
}

// A web view's callback is used up by its first text, just as a download's is.
void Java_com_vorbek_lib_RVActivityBase_sendWebViewData(JNIEnv* env, jobject /*caller*/, jstring text, jint key) {
    jni::guarded(*env, [&] { URLDelegator::getInstance()->take(key)(jni::fromJava(*env, text)); });
}
