#pragma once

#include <exception>

#include "jni/References.h"

namespace jni {

// Runs the body of a native method. A C++ exception must not unwind through Java's frames, so it is thrown anew as a
// Java exception of the given class.
template <class Body>
void guarded(JNIEnv& env, Body body, const char* exceptionClass = "java/lang/RuntimeException") noexcept {
    const auto raise = [&](const char* message) {
        if (const auto type = own(env, env.FindClass(exceptionClass))) {
            env.ThrowNew(type.get(), message);
        }
    };
    try {
        body();
    } catch (const std::exception& failure) {
        raise(failure.what());
    } catch (...) {
        raise("unknown failure in native code");
    }
}

}  // namespace jni
