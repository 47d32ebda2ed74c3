#pragma once

#include <string>

#include "jni/JavaObject.h"

inline constexpr const char* kActivityClass = "com.vorbek.lib.FBConnectorBase";

// The object that every call to the Java side goes to.
inline jni::JavaObject findActivity(const std::string& className) {
    return jni::JavaObject::fromGetter(className, "getActivity");
}
