#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "jni/References.h"

namespace jni {

using Argument = std::variant<int, std::string_view>;
using Arguments = std::vector<Argument>;

// A Java object whose methods are called by name, from any thread; a method's signature follows from its arguments.
// A call fails when there is no object or no such method, or when the method throws. No exception stays pending.
class JavaObject final {
public:
    JavaObject() = default;

    // What the class's `static Object getter()` returns. The class is named as in Java, with dots.
    static JavaObject fromGetter(std::string className, const char* getter);

    // Calls a void method, and answers whether that worked.
    bool call(const char* name, const Arguments& arguments = {}) const;
    // The same for a method that takes one more int last, which is asked for only once the method has been found.
    bool callWithKey(const char* name, Arguments arguments, const std::function<int()>& makeKey) const;
    // Nothing when the call fails or returns null.
    std::optional<std::string> callForText(const char* name, const Arguments& arguments = {}) const;

private:
    Global object_;
};

}  // namespace jni
