#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

template <class T>
concept MemberFunctionPointer = std::is_member_function_pointer_v<T>;

// Who hears an answer that comes later. The target is not kept alive: it withdraws its callbacks in its destructor.
template <class... Args>
class DeleSel final {
public:
    using Function = std::function<void(Args...)>;

    DeleSel() = default;
    // With a null target nobody can withdraw the function.
    DeleSel(const engine::Object* target, Function function) : target_(target), function_(std::move(function)) {}
    // Empty when either is null.
    template <class Target, MemberFunctionPointer Member>
    DeleSel(Target* target, Member member) : target_(target) {
        if (target && member) {
            function_ = std::bind_front(member, target);
        }
    }

    explicit operator bool() const { return static_cast<bool>(function_); }
    bool belongsTo(const engine::Object* target) const { return target && target == target_; }

    // Does nothing when empty.
    void operator()(Args... args) const {
        if (function_) {
            function_(args...);
        }
    }

private:
    const engine::Object* target_ = nullptr;
    Function function_;
};
