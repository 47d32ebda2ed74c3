#pragma once

#include <memory>
#include <type_traits>

#include "jni/Jni.h"

namespace jni {

struct LocalDeleter {
    JNIEnv* env = nullptr;
    void operator()(jobject reference) const { env->DeleteLocalRef(reference); }
};

struct GlobalDeleter {
    void operator()(jobject reference) const {
        if (JNIEnv* const environment = env()) {
            environment->DeleteGlobalRef(reference);
        }
    }
};

// Good on the thread that made it. Handle is jobject, jclass or jstring.
template <class Handle>
using Local = std::unique_ptr<std::remove_pointer_t<Handle>, LocalDeleter>;

// Good on any thread.
using Global = std::unique_ptr<std::remove_pointer_t<jobject>, GlobalDeleter>;

// Takes over a local reference that a JNI function has returned.
template <class Handle>
Local<Handle> own(JNIEnv& env, Handle reference) {
    return Local<Handle>(reference, LocalDeleter{&env});
}

}  // namespace jni
