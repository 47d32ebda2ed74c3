#include "jni/Jni.h"

#include <atomic>

namespace jni {
namespace {

std::atomic<JavaVM*> javaVM = nullptr;

class Attachment final {
public:
    Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    ~Attachment() {
        if (vm_) {
            vm_->DetachCurrentThread();
        }
    }

    // As a daemon, so that the VM never waits for the thread before it quits.
    void* attach(JavaVM& vm) {
        void* environment = nullptr;
        if (vm.AttachCurrentThreadAsDaemon(&environment, nullptr) != JNI_OK) {
            return nullptr;
        }
        vm_ = &vm;
        return environment;
    }

private:
    JavaVM* vm_ = nullptr;
};

}  // namespace

void setJavaVM(JavaVM* vm) {
    javaVM = vm;
}

JNIEnv* env() {
    JavaVM* const vm = javaVM;
    void* environment = nullptr;
    if (vm && vm->GetEnv(&environment, JNI_VERSION_1_4) == JNI_EDETACHED) {
        thread_local Attachment attachment;
        environment = attachment.attach(*vm);
    }
    return static_cast<JNIEnv*>(environment);
}

bool clearException(JNIEnv& env) {
    const bool pending = env.ExceptionCheck() == JNI_TRUE;
    if (pending) {
        env.ExceptionClear();
    }
    return pending;
}

}  // namespace jni
