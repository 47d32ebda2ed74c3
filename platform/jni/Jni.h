#pragma once

#include <jni.h>

namespace jni {

// Until a VM is given there is no Java side, and every call to it quietly fails.
void setJavaVM(JavaVM* vm);

// The calling thread's environment, or null without a VM. A thread that the VM does not know is attached now and
// detached when it ends.
JNIEnv* env();

// Clears a pending Java exception, and answers whether there was one.
bool clearException(JNIEnv& env);

}  // namespace jni
