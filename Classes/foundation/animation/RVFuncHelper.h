#pragma once

#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/scene/Action.h"

// A function that is shared by reference count.
class RVBlock final : public engine::Object {
public:
    explicit RVBlock(std::function<void()> function) : function_(std::move(function)) {}

    void execute() const { function_(); }

private:
    std::function<void()> function_;
};

class RVFuncHelper final {
public:
    RVFuncHelper() = delete;

    // A step of a sequence that calls the function, which lives as long as the action.
    static engine::ActionPtr create(std::function<void()> function);
};
