#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// JSON values that forgive: a missing member is null, and a value of the wrong type reads as empty.
namespace JsonBox {

class Value;

// The integers but bool, which has a constructor of its own.
template <class T>
concept IntegerNotBool = std::integral<T> && !std::same_as<T, bool>;

using Array = std::vector<Value>;

// Members sorted by name.
class Object final : public std::map<std::string, Value, std::less<>> {
public:
    using map::map;

    // Adds a null member when there is none of that name.
    Value& operator[](std::string_view name);
    // Gives null when there is no member of that name.
    const Value& operator[](std::string_view name) const;
};

class Value final {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> Boolean>
    Value(Boolean boolean) : data_(boolean) {}
    template <IntegerNotBool Integer>
    Value(Integer integer) : data_(static_cast<std::int64_t>(integer)) {}
    Value(double number) : data_(number) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(Array array) : data_(std::move(array)) {}
    Value(Object object) : data_(std::move(object)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isBoolean() const { return std::holds_alternative<bool>(data_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(data_); }
    bool isDouble() const { return std::holds_alternative<double>(data_); }
    bool isNumeric() const { return isInteger() || isDouble(); }
    bool isString() const { return std::holds_alternative<std::string>(data_); }
    bool isArray() const { return std::holds_alternative<Array>(data_); }
    bool isObject() const { return std::holds_alternative<Object>(data_); }

    bool getBoolean() const;
    // Fractions are cut off, and a number out of range gives the nearest one that fits.
    int getInt() const;
    std::int64_t getInt64() const;
    double getDouble() const;
    const std::string& getString() const;
    const Array& getArray() const;
    const Object& getObject() const;

    // Turns anything else into an empty object first, and adds a null member when there is none of that name.
    Value& operator[](std::string_view name);
    const Value& operator[](std::string_view name) const { return getObject()[name]; }
    // An index of 0 would pass for a null name. Index getArray() instead.
    void operator[](int) = delete;
    void operator[](int) const = delete;

    // Always valid JSON: bytes that are not UTF-8 become U+FFFD, and a number that is not finite becomes null.
    std::string toString(bool indent = false) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> data_;
};

// Gives null for text that is not JSON or is nested absurdly deep.
Value parse(std::string_view text);

std::ostream& operator<<(std::ostream& stream, const Value& value);

}  // namespace JsonBox
