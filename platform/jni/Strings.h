#pragma once

#include <string>
#include <string_view>

#include "jni/References.h"

// Texts cross as UTF-16, because JNI's own UTF-8 differs from the standard for NUL and above U+FFFF. Whatever is not
// a character becomes U+FFFD.
namespace jni {

Local<jstring> toJava(JNIEnv& env, std::string_view text);

// Empty for null.
std::string fromJava(JNIEnv& env, jstring text);

}  // namespace jni
