/*
 * Asks the Java side through JNIRelper at every call, caching nothing here.
 */
#include "services/java/ML.h"

#include "services/java/JNIRelper.h"

std::string ML::key(const std::string& key) {
    return JNIRelper::getInstance()->callJava_getUTF8String(key);
}
