/*
 * Reads an XML property list and converts its top dictionary into JSON values by recursion:
 * convert picks the conversion by the element's name, and the dictionary and array versions call
 * it for what they contain. An element of another kind becomes null. numberOf then turns such
 * values into bounded floats for the loaders.
 */
#include "engine/resources/PropertyList.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <pugixml.hpp>

#include "engine/resources/Assets.h"

namespace engine {
namespace {

// Bounds the recursion, and so the stack, for a deeply nested file. The top dictionary is at depth
// 0, and an element at depth 17 becomes null.
constexpr int kMaxDepth = 16;
constexpr double kMaxMagnitude = 1e9;

JsonBox::Value convert(const pugi::xml_node& element, int depth);

JsonBox::Value convertDictionary(const pugi::xml_node& element, int depth) {
    JsonBox::Object members;
    for (const pugi::xml_node& key : element.children("key")) {
        // The value is the element right after its key. A key with nothing after it gets null, and
        // of two equal keys the later one wins.
        members[key.child_value()] = convert(key.next_sibling(), depth + 1);
    }
    return members;
}

JsonBox::Value convertArray(const pugi::xml_node& element, int depth) {
    JsonBox::Array items;
    for (const pugi::xml_node& item : element.children()) {
        items.push_back(convert(item, depth + 1));
    }
    return items;
}

JsonBox::Value convert(const pugi::xml_node& element, int depth) {
    const std::string_view kind = element.name();
    if (depth > kMaxDepth) {
        return {};
    }
    if (kind == "dict") {
        return convertDictionary(element, depth);
    }
    if (kind == "array") {
        return convertArray(element, depth);
    }
    if (kind == "string") {
        return element.child_value();
    }
    if (kind == "integer" || kind == "real") {
        return element.text().as_double();
    }
    if (kind == "true" || kind == "false") {
        return kind == "true";
    }
    return {};
}

}  // namespace

JsonBox::Value readPropertyList(const std::string& file) {
    const auto bytes = readAsset(file);
    if (!bytes) {
        return {};
    }
    pugi::xml_document document;
    if (!document.load_buffer(bytes->data(), bytes->size()) || !document.child("plist").child("dict")) {
        reportBrokenAsset(file);
        return {};
    }
    return convertDictionary(document.child("plist").child("dict"), 0);
}

float numberOf(const JsonBox::Value& value, float fallback) {
    // NaN is sorted out first, since clamp would let it through. Infinity is clamped to 1e9.
    if (!value.isNumeric() || std::isnan(value.getDouble())) {
        return fallback;
    }
    return static_cast<float>(std::clamp(value.getDouble(), -kMaxMagnitude, kMaxMagnitude));
}

}  // namespace engine
