#pragma once

#include <jni.h>

// How the Java side answers. Each runs the callback of its key at once, so Java calls them on the game's thread. They
// are defined beside their registries.
extern "C" {

JNIEXPORT void Java_com_vorbek_lib_RVActivityBase_sendDataFromURL(JNIEnv* env, jobject caller, jstring text, jint key);
JNIEXPORT void Java_com_vorbek_lib_RVActivityBase_sendWebViewData(JNIEnv* env, jobject caller, jstring text, jint key);

JNIEXPORT void Java_com_vorbek_lib_RVActivityBase_sendInAppData(JNIEnv* env, jobject caller, jstring text, jint result,
                                                                jint key);
JNIEXPORT void Java_com_vorbek_lib_RVInAppBase_sendInAppData(JNIEnv* env, jobject caller, jstring text, jint result,
                                                             jint key);

JNIEXPORT void Java_com_vorbek_lib_FBConnectorBase_sendFBSingleData(JNIEnv* env, jobject caller, jstring text,
                                                                    jint key);
JNIEXPORT void Java_com_vorbek_lib_FBConnectorBase_sendFBLoginInfo(JNIEnv* env, jobject caller, jstring text, jint key);
// An array comes as "start", one JSON object to a call, and "end".
JNIEXPORT void Java_com_vorbek_lib_FBConnectorBase_sendFBArrayData(JNIEnv* env, jobject caller, jstring text, jint key);
}
