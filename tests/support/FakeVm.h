#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <jni.h>

#include "support/ScriptedJava.h"

// The machinery behind ScriptedJava: the JNI functions that the game uses, as strict as a checking JVM. A dead
// reference, another thread's environment or a call with an exception pending fails the test.
class FakeVm final : public JavaVM {
public:
    enum class Scope { Local, Global };
    enum class Fault { None, Missing, ReturnsNull, Throws };

    struct Behaviour {
        Fault fault = Fault::None;
        ScriptedJava::Script script;
    };

    // The calling thread becomes the VM's own.
    FakeVm();
    ~FakeVm();

    void define(const std::string& method, Behaviour behaviour);
    std::vector<ScriptedJava::Call> calls(const std::string& method) const;
    int liveReferences(Scope scope) const;
    // Not counting the VM's own.
    int attachedThreads() const;

private:
    class Env;

    struct Referent {
        std::unique_ptr<_jobject> handle;
        Scope scope;
        std::u16string text;
    };

    Env* attach();
    Env* findEnv() const;
    jobject makeReference(Scope scope, std::u16string text = {});
    void dropReference(jobject reference, Scope scope);
    std::u16string resolve(jobject reference) const;
    Behaviour behaviourOf(const std::string& method) const;
    void record(const ScriptedJava::Call& call);

    JNIInvokeInterface_ table_{};

    mutable std::mutex mutex_;
    std::map<std::thread::id, std::unique_ptr<Env>> threads_;
    std::map<jobject, Referent> references_;
    std::map<std::string, Behaviour> behaviours_;
    std::map<std::string, std::vector<ScriptedJava::Call>> calls_;
};
