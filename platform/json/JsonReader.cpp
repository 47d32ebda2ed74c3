/*
 * Builds a Value from the events of nlohmann's SAX parser, without making that library's own tree.
 * Containers still being read wait on a stack; a finished value goes into the one on top, or
 * becomes the root when the stack is empty. A handler that returns false stops the parse, and the
 * result is then null.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "json/JsonBox.h"

namespace JsonBox {
namespace {

// Values are copied, written and destroyed recursively, so their depth must stay far below what a stack holds.
constexpr std::size_t kMaxDepth = 128;

class Builder final : public nlohmann::json::json_sax_t {
public:
    Value take() { return std::move(root_); }

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(std::int64_t value) override { return add(value); }
    bool number_float(double value, const std::string& /*text*/) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }

    bool number_unsigned(std::uint64_t value) override {
        // 9223372036854775807 stays an integer; 9223372036854775808 becomes a double and may lose
        // digits from there on.
        const bool fits = value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return fits ? add(value) : add(static_cast<double>(value));
    }

    bool start_object(std::size_t /*size*/) override { return open(true); }
    bool start_array(std::size_t /*size*/) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(std::string& name) override {
        // The name waits in its object while the value is read, even when that value is a
        // container stacked above it.
        open_.back().name = std::move(name);
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        return false;
    }

private:
    struct Container {
        bool isObject = false;
        std::string name;
        Object members;
        Array elements;
    };

    bool open(bool isObject) {
        open_.push_back({.isObject = isObject});
        // The 128th nested container is still taken, the 129th ends the parse.
        return open_.size() <= kMaxDepth;
    }

    bool close() {
        // Popped before it is added, so that add() finds the parent on top.
        Container done = std::move(open_.back());
        open_.pop_back();
        return done.isObject ? add(std::move(done.members)) : add(std::move(done.elements));
    }

    bool add(Value value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Container& parent = open_.back(); parent.isObject) {
            // A repeated name keeps its last value: {"a":1,"a":2} gives 2.
            parent.members.insert_or_assign(std::move(parent.name), std::move(value));
        } else {
            parent.elements.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
    Value root_;
};

}  // namespace

Value parse(std::string_view text) {
    Builder builder;
    // The root may already be filled when the parse fails, as with text after the value, so it is
    // taken only on success.
    return nlohmann::json::sax_parse(text, &builder) ? builder.take() : Value();
}

}  // namespace JsonBox
