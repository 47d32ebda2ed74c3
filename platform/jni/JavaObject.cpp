#include "jni/JavaObject.h"

#include <algorithm>

#include "jni/Strings.h"

namespace jni {
namespace {

constexpr std::string_view kVoidType = "V";
constexpr std::string_view kIntType = "I";
constexpr std::string_view kStringType = "Ljava/lang/String;";

std::string signatureOf(const Arguments& arguments, std::string_view resultType) {
    std::string signature = "(";
    for (const Argument& argument : arguments) {
        signature += std::holds_alternative<int>(argument) ? kIntType : kStringType;
    }
    return signature.append(")").append(resultType);
}

// One call of one method, which holds the Java texts of its arguments until it is over.
class Invocation final {
public:
    Invocation(jobject object, const char* name, const std::string& signature)
        : env_(object ? env() : nullptr), object_(object) {
        if (env_) {
            const auto type = own(*env_, env_->GetObjectClass(object));
            method_ = env_->GetMethodID(type.get(), name, signature.c_str());
            clearException(*env_);
        }
    }

    bool found() const { return method_ != nullptr; }

    bool run(const Arguments& arguments) {
        env_->CallVoidMethodA(object_, method_, convert(arguments).data());
        return !clearException(*env_);
    }

    std::optional<std::string> runForText(const Arguments& arguments) {
        const auto result = own(*env_, env_->CallObjectMethodA(object_, method_, convert(arguments).data()));
        if (clearException(*env_) || !result) {
            return std::nullopt;
        }
        return fromJava(*env_, static_cast<jstring>(result.get()));
    }

private:
    std::vector<jvalue> convert(const Arguments& arguments) {
        std::vector<jvalue> values;
        for (const Argument& argument : arguments) {
            if (const int* number = std::get_if<int>(&argument)) {
                values.push_back({.i = *number});
            } else {
                texts_.push_back(toJava(*env_, std::get<std::string_view>(argument)));
                values.push_back({.l = texts_.back().get()});
            }
        }
        return values;
    }

    JNIEnv* env_;
    jobject object_;
    jmethodID method_ = nullptr;
    std::vector<Local<jstring>> texts_;
};

}  // namespace

JavaObject JavaObject::fromGetter(std::string className, const char* getter) {
    JNIEnv* const java = env();
    if (!java) {
        return {};
    }
    std::ranges::replace(className, '.', '/');
    const auto type = own(*java, java->FindClass(className.c_str()));
    if (clearException(*java)) {
        return {};
    }
    auto* const method = java->GetStaticMethodID(type.get(), getter, "()Ljava/lang/Object;");
    if (clearException(*java)) {
        return {};
    }
    const auto returned = own(*java, java->CallStaticObjectMethodA(type.get(), method, nullptr));
    JavaObject result;
    if (!clearException(*java) && returned) {
        result.object_.reset(java->NewGlobalRef(returned.get()));
    }
    return result;
}

bool JavaObject::call(const char* name, const Arguments& arguments) const {
    Invocation invocation(object_.get(), name, signatureOf(arguments, kVoidType));
    return invocation.found() && invocation.run(arguments);
}

bool JavaObject::callWithKey(const char* name, Arguments arguments, const std::function<int()>& makeKey) const {
    Argument& key = arguments.emplace_back(0);
    Invocation invocation(object_.get(), name, signatureOf(arguments, kVoidType));
    if (!invocation.found()) {
        return false;
    }
    key = makeKey();
    return invocation.run(arguments);
}

std::optional<std::string> JavaObject::callForText(const char* name, const Arguments& arguments) const {
    Invocation invocation(object_.get(), name, signatureOf(arguments, kStringType));
    return invocation.found() ? invocation.runForText(arguments) : std::nullopt;
}

}  // namespace jni
