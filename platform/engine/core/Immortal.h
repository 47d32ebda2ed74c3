#pragma once

#include <utility>

namespace engine {

// A function-local static that is never destroyed, so that neither the order of destructors at exit nor a worker
// thread that is still running can reach a dead singleton.
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) : value(std::forward<Args>(args)...) {}
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;
    ~Immortal() {}  // NOLINT(modernize-use-equals-default): the default would destroy the value.

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    union {
        T value;
    };
};

}  // namespace engine
