/*
 * Leads the store's answers to the callbacks that JNIRelper::buyItem registered, passing on the
 * result code without judging it.
 */
#include "services/java/InAppDelegator.h"

#include "engine/core/Immortal.h"
#include "jni/Guarded.h"
#include "jni/Strings.h"
#include "services/java/EntryPoints.h"

InAppDelegator* InAppDelegator::getInstance() {
    static engine::Immortal<InAppDelegator> instance;
    return &*instance;
}

void Java_com_vorbek_lib_RVActivityBase_sendInAppData(JNIEnv* env, jobject /*caller*/, jstring text, jint result,
                                                      jint key) {
    jni::guarded(*env, [&] { InAppDelegator::getInstance()->take(key)(jni::fromJava(*env, text), result); });
}

// JNI finds a native method by the name of its Java class, so this class needs an entry point of
// its own, though both use the same registry.
void Java_com_vorbek_lib_RVInAppBase_sendInAppData(JNIEnv* env, jobject /*caller*/, jstring text, jint result,
                                                   jint key) {
    jni::guarded(*env, [&] { InAppDelegator::getInstance()->take(key)(jni::fromJava(*env, text), result); });
}
