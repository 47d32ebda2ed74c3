#pragma once

#include <string>
#include <utility>

#include "json/JsonBox.h"
#include "services/DeleSel.h"

// One command for the game server. Its handler is a member function of the target, or any function, that takes the
// reply as a `const JsonBox::Object&`.
struct CommandParam {
    using Callback = DeleSel<const JsonBox::Object&>;

    CommandParam(std::string name, JsonBox::Object parameters)
        : action(std::move(name)), param(std::move(parameters)) {}
    CommandParam(std::string name, JsonBox::Object parameters, auto target, auto handler)
        : action(std::move(name)), param(std::move(parameters)), callback(target, std::move(handler)) {}
    CommandParam(std::string name, auto target, auto handler)
        : action(std::move(name)), callback(target, std::move(handler)) {}

    std::string action;
    JsonBox::Object param;
    Callback callback;
};
