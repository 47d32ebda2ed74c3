/*
 * Reads a JSON value as the type asked for, whatever it holds. The getters look the type up with
 * std::get_if and hand the pointer to orEmpty, which turns null into a shared empty constant; the
 * numeric ones first convert between integer and double. Reading a member by name takes the same
 * path, while the writing forms create what is missing.
 */
#include "json/JsonBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace JsonBox {
namespace {

template <typename Type>
const Type& orEmpty(const Type* found) {
    // Static, so that the reference returned outlives the call.
    static const Type kEmpty{};
    return found != nullptr ? *found : kEmpty;
}

std::int64_t saturate(double number) {
    constexpr double kLimit = 0x1p63;
    if (std::isnan(number)) {
        return 0;
    }
    // No double holds 2^63 - 1 exactly, so 2^63 is the first one too large, and casting it would
    // be undefined. 1e19 gives 9223372036854775807.
    if (number >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(std::max(number, -kLimit));
}

}  // namespace

Value& Object::operator[](std::string_view name) {
    auto member = lower_bound(name);
    if (member == end() || member->first != name) {
        member = emplace_hint(member, name, Value());
    }
    return member->second;
}

const Value& Object::operator[](std::string_view name) const {
    const auto member = find(name);
    return orEmpty(member != end() ? &member->second : nullptr);
}

bool Value::getBoolean() const {
    return orEmpty(std::get_if<bool>(&data_));
}

int Value::getInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(getInt64(), Limits::min(), Limits::max()));
}

std::int64_t Value::getInt64() const {
    return isDouble() ? saturate(std::get<double>(data_)) : orEmpty(std::get_if<std::int64_t>(&data_));
}

double Value::getDouble() const {
    return isInteger() ? static_cast<double>(std::get<std::int64_t>(data_)) : orEmpty(std::get_if<double>(&data_));
}

const std::string& Value::getString() const {
    return orEmpty(std::get_if<std::string>(&data_));
}

const Array& Value::getArray() const {
    return orEmpty(std::get_if<Array>(&data_));
}

const Object& Value::getObject() const {
    return orEmpty(std::get_if<Object>(&data_));
}

Value& Value::operator[](std::string_view name) {
    if (!isObject()) {
        // References into the old contents end here.
        data_ = Object();
    }
    return std::get<Object>(data_)[name];
}

bool Value::operator==(const Value& other) const {
    return data_ == other.data_;
}

}  // namespace JsonBox
