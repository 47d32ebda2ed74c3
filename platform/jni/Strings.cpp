#include "jni/Strings.h"

#include <iterator>
#include <vector>

#include <utf8.h>

namespace jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstLead = 0xD800;
constexpr char32_t kFirstTrail = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kSurrogatesPerHalf = 0x400;

bool isSurrogate(char32_t unit, char32_t firstOfHalf) {
    return unit >= firstOfHalf && unit < firstOfHalf + kSurrogatesPerHalf;
}

std::string toUtf8(const std::vector<jchar>& units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        if (isSurrogate(point, kFirstLead) && i + 1 < units.size() && isSurrogate(units[i + 1], kFirstTrail)) {
            point = kFirstPaired + (point - kFirstLead) * kSurrogatesPerHalf + (units[++i] - kFirstTrail);
        } else if (isSurrogate(point, kFirstLead) || isSurrogate(point, kFirstTrail)) {
            point = kReplacement;
        }
        utf8::append(point, std::back_inserter(text));
    }
    return text;
}

}  // namespace

Local<jstring> toJava(JNIEnv& env, std::string_view text) {
    const std::string valid = utf8::replace_invalid(text);
    std::vector<jchar> units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    const auto length = static_cast<jsize>(units.size());
    // An empty text needs an address too.
    units.push_back(0);
    auto result = own(env, env.NewString(units.data(), length));
    clearException(env);
    return result;
}

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text) {
        return {};
    }
    std::vector<jchar> units(static_cast<std::size_t>(env.GetStringLength(text)));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return clearException(env) ? std::string() : toUtf8(units);
}

}  // namespace jni
