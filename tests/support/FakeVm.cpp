/*
 * Plays a Java VM to native code through JNI's own function tables. The VM's table hands each
 * attached thread an Env, whose table serves references, strings and method calls. A call checks
 * its receiver, has its arguments turned into a record, and then follows the behaviour defined for
 * the method's name. Classes, objects and strings are all entries in one map of references, each
 * carrying a UTF-16 text. The VM's maps are shared by all threads under one mutex, while the
 * pending exception belongs to a thread's Env.
 */
#include "support/FakeVm.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <gtest/gtest.h>
#include <utf8.h>

// The JDK leaves this type for the VM to define. In a signature, S stands for java.lang.String.
struct _jmethodID {  // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
    std::string_view name;
    std::string_view signature;
};

namespace {

constexpr std::string_view kActivityClass = "com/vorbek/lib/FBConnectorBase";

// A method can be looked up or given a behaviour only if it is listed here. Overloads such as the
// two of getUDID share one behaviour and one list of calls, since both are kept by name.
constexpr auto kMethods = std::to_array<_jmethodID>({
    {"getActivity", "()Ljava/lang/Object;"},
    {"getUDID", "()S"},
    {"getUDID", "(S)S"},
    {"getDeviceInfo", "()S"},
    {"keepFiles", "()S"},
    {"setAsideFiles", "()S"},
    {"getUTF8String", "(S)S"},
    {"getPrice", "(S)S"},
    {"buyItem", "(SI)V"},
    {"otherApp", "(S)V"},
    {"showMoreApps", "()V"},
    {"showReview", "()V"},
    {"moveWebView", "(II)V"},
    {"getDataFromURL", "(SI)V"},
    {"addWebView", "(SIIIII)V"},
    {"fb_login", "(I)V"},
    {"fb_logout", "()V"},
    {"fb_getscores", "(SSI)V"},
    {"fb_getrequest", "(SI)V"},
    {"fb_removeRequest", "(SI)V"},
    {"fb_sendRequest", "(SSSI)V"},
    {"fb_sendInvite", "(SSSSSI)V"},
    {"fb_sendScore", "(SII)V"},
});

// Turns (SI)V into (Ljava/lang/String;I)V. Each capital S is replaced, so a class name written out
// in the table must not contain one.
std::string spelledOut(std::string_view signature) {
    std::string full;
    for (const char letter : signature) {
        full += letter == 'S' ? "Ljava/lang/String;" : std::string(1, letter);
    }
    return full;
}

}  // namespace

// The JNI environment of one thread. It derives from JNIEnv so that the table's captureless
// lambdas can get from the JNIEnv* they receive back to this object and its VM. Functions not
// filled in stay null in the table.
class FakeVm::Env final : public JNIEnv {
public:
    explicit Env(FakeVm& vm) : vm_(vm) {
        functions = &table_;
        offerReferences();
        offerStrings();
        offerMethods();
    }

private:
    static Env& of(JNIEnv* env) {
        auto& self = *static_cast<Env*>(env);
        EXPECT_EQ(self.thread_, std::this_thread::get_id()) << "the environment of another thread was used";
        return self;
    }

    // For the functions that may not be called while an exception is pending.
    static Env& calm(JNIEnv* env) {
        // The expectation records a failure but does not stop the call, which goes on as if
        // nothing were pending.
        EXPECT_FALSE(of(env).exceptionPending_) << "a Java exception was left pending";
        return of(env);
    }

    void offerReferences() {
        table_.NewGlobalRef = [](JNIEnv* env, jobject object) {
            FakeVm& vm = calm(env).vm_;
            // The global reference gets its own copy of the text, so it outlives the local one it
            // was made from.
            return vm.makeReference(Scope::Global, vm.resolve(object));
        };
        // JNI allows deleting references and querying or clearing an exception while one is
        // pending, so these use of() and not calm().
        table_.DeleteGlobalRef = [](JNIEnv* env, jobject object) { of(env).vm_.dropReference(object, Scope::Global); };
        table_.DeleteLocalRef = [](JNIEnv* env, jobject object) { of(env).vm_.dropReference(object, Scope::Local); };
        table_.ExceptionCheck = [](JNIEnv* env) -> jboolean { return of(env).exceptionPending_; };
        table_.ExceptionClear = [](JNIEnv* env) { of(env).exceptionPending_ = false; };
    }

    void offerStrings() {
        table_.NewString = [](JNIEnv* env, const jchar* units, jsize length) {
            return static_cast<jstring>(calm(env).vm_.makeReference(Scope::Local, {units, units + length}));
        };
        table_.GetStringLength = [](JNIEnv* env, jstring text) {
            return static_cast<jsize>(calm(env).vm_.resolve(text).size());
        };
        table_.GetStringRegion = [](JNIEnv* env, jstring text, jsize start, jsize length, jchar* units) {
            std::ranges::copy(calm(env).vm_.resolve(text).substr(start, length), units);
        };
    }

    void offerMethods() {
        table_.FindClass = [](JNIEnv* env, const char* name) {
            Env& self = calm(env);
            // The string_view makes this compare characters, not pointers. Any other class gives
            // null with an exception pending, as a failed lookup does in Java.
            self.exceptionPending_ = name != kActivityClass;
            return static_cast<jclass>(self.exceptionPending_ ? nullptr : self.vm_.makeReference(Scope::Local));
        };
        table_.GetObjectClass = [](JNIEnv* env, jobject object) {
            FakeVm& vm = calm(env).vm_;
            // The class reference takes over the object's text; resolving it also checks that the
            // object is alive.
            return static_cast<jclass>(vm.makeReference(Scope::Local, vm.resolve(object)));
        };
        table_.GetMethodID = [](JNIEnv* env, jclass type, const char* name, const char* signature) {
            return calm(env).findMethod(type, name, signature);
        };
        // Static and instance methods are not told apart; one lookup serves both.
        table_.GetStaticMethodID = table_.GetMethodID;
        table_.CallStaticObjectMethodA = [](JNIEnv* env, jclass type, jmethodID method, const jvalue* values) {
            return calm(env).invoke(type, *method, values);
        };
        table_.CallObjectMethodA = [](JNIEnv* env, jobject object, jmethodID method, const jvalue* values) {
            return calm(env).invoke(object, *method, values);
        };
        // Methods ending in V make no reference in invoke(), so dropping the result here leaks
        // nothing.
        table_.CallVoidMethodA = [](JNIEnv* env, jobject object, jmethodID method, const jvalue* values) {
            calm(env).invoke(object, *method, values);
        };
    }

    jmethodID findMethod(jclass type, const char* name, const char* signature) {
        // Called only for its check that the class reference is alive.
        vm_.resolve(type);
        const auto method = std::ranges::find_if(methods_, [&](const _jmethodID& candidate) {
            return candidate.name == name && spelledOut(candidate.signature) == signature;
        });
        exceptionPending_ = method == methods_.end() || vm_.behaviourOf(name).fault == Fault::Missing;
        // The ID points into this Env's own table, so it is good for as long as the thread stays
        // attached.
        return exceptionPending_ ? nullptr : &*method;
    }

    jobject invoke(jobject receiver, const _jmethodID& method, const jvalue* values) {
        vm_.resolve(receiver);
        const ScriptedJava::Call call = describe(method, values);
        // Recorded before any fault takes effect, so calls that fail are counted too.
        vm_.record(call);
        // This is a copy taken under the lock; the script then runs without the lock and may
        // itself ask the VM for something.
        const Behaviour behaviour = vm_.behaviourOf(call.method);
        if (behaviour.fault != Fault::None) {
            // Only Throws leaves an exception pending; the other faults just give null.
            exceptionPending_ = behaviour.fault == Fault::Throws;
            return nullptr;
        }
        // The activity is the one object that is not a text, and an empty one serves for it.
        const std::optional<std::string> result = behaviour.script ? behaviour.script(call) : "";
        // A script that returns no value stands for Java's null.
        const bool returnsObject = result && !method.signature.ends_with('V');
        return returnsObject ? vm_.makeReference(Scope::Local, utf8::utf8to16(*result)) : nullptr;
    }

    ScriptedJava::Call describe(const _jmethodID& method, const jvalue* values) const {
        ScriptedJava::Call call{.method = std::string(method.name)};
        // For (SI)V the closing bracket is at index 3, so the two letters SI remain, one for each
        // argument.
        for (const char type : method.signature.substr(1, method.signature.find(')') - 1)) {
            const jvalue& value = values[call.arguments.size()];
            call.arguments.push_back(type == 'I' ? JsonBox::Value(value.i) : utf8::utf16to8(vm_.resolve(value.l)));
        }
        return call;
    }

    FakeVm& vm_;
    JNINativeInterface_ table_{};
    // A copy for each Env, because a jmethodID is a pointer to non-const and the shared table is
    // constant.
    std::array<_jmethodID, kMethods.size()> methods_ = kMethods;
    // An Env belongs to the thread that constructs it, which is why attach() must run on the
    // thread being attached.
    std::thread::id thread_ = std::this_thread::get_id();
    bool exceptionPending_ = false;
};

FakeVm::FakeVm() {
    functions = &table_;
    // A thread that has not attached gets null and JNI_EDETACHED. The cast to JNIEnv* comes before
    // the store because the caller reads the void pointer back as that type.
    table_.GetEnv = [](JavaVM* vm, void** env, jint /*version*/) {
        *env = static_cast<JNIEnv*>(static_cast<FakeVm*>(vm)->findEnv());
        return *env ? JNI_OK : JNI_EDETACHED;
    };
    table_.AttachCurrentThreadAsDaemon = [](JavaVM* vm, void** env, void* /*arguments*/) {
        *env = static_cast<JNIEnv*>(static_cast<FakeVm*>(vm)->attach());
        return JNI_OK;
    };
    // Destroys the thread's Env and with it the method IDs it gave out. References stay in the
    // map, so locals left behind still show in liveReferences().
    table_.DetachCurrentThread = [](JavaVM* vm) {
        auto& self = *static_cast<FakeVm*>(vm);
        const std::scoped_lock lock(self.mutex_);
        self.threads_.erase(std::this_thread::get_id());
        return JNI_OK;
    };
    attach();
}

// Defaulted here, where Env is complete, because destroying the map of threads has to delete its
// Envs.
FakeVm::~FakeVm() = default;

void FakeVm::define(const std::string& method, Behaviour behaviour) {
    // An unknown name fails the test, which catches misspellings; a second definition replaces the
    // first.
    EXPECT_NE(std::ranges::find(kMethods, method, &_jmethodID::name), kMethods.end()) << method << " is no method";
    const std::scoped_lock lock(mutex_);
    behaviours_[method] = std::move(behaviour);
}

std::vector<ScriptedJava::Call> FakeVm::calls(const std::string& method) const {
    const std::scoped_lock lock(mutex_);
    return calls_.contains(method) ? calls_.at(method) : std::vector<ScriptedJava::Call>();
}

int FakeVm::liveReferences(Scope scope) const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(
        std::ranges::count_if(references_, [&](const auto& entry) { return entry.second.scope == scope; }));
}

int FakeVm::attachedThreads() const {
    const std::scoped_lock lock(mutex_);
    // Takes off the thread that constructed the VM, which the constructor attached.
    return static_cast<int>(threads_.size()) - 1;
}

FakeVm::Env* FakeVm::attach() {
    const std::scoped_lock lock(mutex_);
    // Attaching twice gives the same Env, since emplace keeps an existing entry. The new Env is
    // built with the mutex held, so its constructor must not call anything that locks.
    return threads_.emplace(std::this_thread::get_id(), std::make_unique<Env>(*this)).first->second.get();
}

FakeVm::Env* FakeVm::findEnv() const {
    const std::scoped_lock lock(mutex_);
    const auto found = threads_.find(std::this_thread::get_id());
    return found == threads_.end() ? nullptr : found->second.get();
}

jobject FakeVm::makeReference(Scope scope, std::u16string text) {
    auto handle = std::make_unique<_jobject>();
    // The handle's address serves as the reference, and the map entry owns the handle, so no two
    // live references are equal.
    auto* const reference = handle.get();
    const std::scoped_lock lock(mutex_);
    references_.emplace(reference, Referent{std::move(handle), scope, std::move(text)});
    return reference;
}

void FakeVm::dropReference(jobject reference, Scope scope) {
    const std::scoped_lock lock(mutex_);
    // Extracting finds and removes in one step; an unknown or already deleted reference gives an
    // empty entry. One of the wrong kind is removed as well, after which the test fails.
    const auto entry = references_.extract(reference);
    EXPECT_TRUE(entry && entry.mapped().scope == scope) << "a reference was deleted twice, or as the wrong kind";
}

std::u16string FakeVm::resolve(jobject reference) const {
    const std::scoped_lock lock(mutex_);
    // Null is never a key, so the same check catches null and deleted references. The caller then
    // goes on with an empty text.
    if (!references_.contains(reference)) {
        ADD_FAILURE() << "a null or dead reference was used";
        return {};
    }
    return references_.at(reference).text;
}

FakeVm::Behaviour FakeVm::behaviourOf(const std::string& method) const {
    const std::scoped_lock lock(mutex_);
    return behaviours_.contains(method) ? behaviours_.at(method) : Behaviour();
}

void FakeVm::record(const ScriptedJava::Call& call) {
    const std::scoped_lock lock(mutex_);
    calls_[call.method].push_back(call);
}
