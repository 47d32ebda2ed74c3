/*
 * Turns a Value into JSON text by walking it recursively and appending to one string. Containers
 * share a template that calls write() for their items, where the overload for a member puts the
 * name in front of its value. Texts are copied whole when no byte needs care, and otherwise
 * repaired and escaped byte by byte.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

#include <utf8.h>

#include "json/JsonBox.h"

namespace JsonBox {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kFirstNonAscii = 0x80;

// Nearly every text can be copied as it is. Looking at all its bytes without a branch is the fastest way to know.
bool isPlain(std::string_view text) {
    static constexpr auto kNeedsCare = [] {
        std::array<std::uint8_t, 256> table{};
        for (std::size_t byte = 0; byte < table.size(); ++byte) {
            // Control characters, quotes and backslashes need escaping; bytes from 0x80 up need
            // their UTF-8 checked.
            table[byte] = byte < kFirstPrintable || byte >= kFirstNonAscii || byte == '"' || byte == '\\' ? 1 : 0;
        }
        return table;
    }();
    unsigned found = 0;
    for (const unsigned char byte : text) {
        found |= kNeedsCare[byte];
    }
    return found == 0;
}

class Writer final {
public:
    explicit Writer(bool indent) : indent_(indent) {}

    std::string take() { return std::move(out_); }

    void write(const Value& value) {
        if (value.isString()) {
            writeText(value.getString());
        } else if (value.isObject()) {
            writeContainer('{', value.getObject(), '}');
        } else if (value.isArray()) {
            writeContainer('[', value.getArray(), ']');
        } else if (value.isBoolean()) {
            out_ += value.getBoolean() ? "true" : "false";
        } else if (value.isInteger()) {
            out_ += std::to_string(value.getInt64());
        } else if (value.isDouble() && std::isfinite(value.getDouble())) {
            writeDouble(value.getDouble());
        } else {
            // Null itself ends here, and so do NaN and the infinities, for which JSON has no
            // number.
            out_ += "null";
        }
    }

private:
    void write(const Object::value_type& member) {
        writeText(member.first);
        out_ += indent_ ? ": " : ":";
        write(member.second);
    }

    // With indent, [1,2] becomes a bracket, then 1 and 2 on lines of their own after one tab, then
    // the closing bracket on a line without a tab. An empty container stays [] or {}.
    template <typename Container>
    void writeContainer(char open, const Container& items, char close) {
        out_ += open;
        ++depth_;
        bool first = true;
        for (const auto& item : items) {
            if (!first) {
                out_ += ',';
            }
            first = false;
            breakLine();
            write(item);
        }
        // Lowered before the last line break, so that the closing bracket stands as deep as the
        // line that opened it.
        --depth_;
        if (!items.empty()) {
            breakLine();
        }
        out_ += close;
    }

    void breakLine() {
        if (indent_) {
            out_ += '\n';
            out_.append(depth_, '\t');
        }
    }

    void writeDouble(double number) {
        // to_chars writes the shortest digits that read back as the same double, at most 24
        // characters, so the buffer always suffices.
        std::array<char, 32> buffer{};
        const std::string_view digits(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number).ptr);
        out_ += digits;
        // Otherwise it would be read back as an integer.
        if (digits.find_first_of(".e") == std::string_view::npos) {
            // 5.0 comes out as 5 and is made 5.0, while 1e+30 already shows that it is a double.
            out_ += ".0";
        }
    }

    void writeText(const std::string& text) {
        out_ += '"';
        if (isPlain(text)) {
            out_ += text;
        } else {
            // Repaired before escaping, since writeEscaped passes bytes from 0x80 up unchanged and
            // would let broken UTF-8 through.
            std::ranges::for_each(utf8::replace_invalid(text), [this](char byte) { writeEscaped(byte); });
        }
        out_ += '"';
    }

    void writeEscaped(char byte) {
        constexpr std::string_view kHexDigits = "0123456789abcdef";
        const auto code = static_cast<unsigned char>(byte);
        if (code < kFirstPrintable) {
            out_ += "\\u00";
            out_ += kHexDigits[code / 16];
            out_ += kHexDigits[code % 16];
            return;
        }
        if (byte == '"' || byte == '\\') {
            out_ += '\\';
        }
        out_ += byte;
    }

    bool indent_;
    std::size_t depth_ = 0;
    std::string out_;
};

}  // namespace

std::string Value::toString(bool indent) const {
    Writer writer(indent);
    writer.write(*this);
    return writer.take();
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << value.toString();
}

}  // namespace JsonBox
