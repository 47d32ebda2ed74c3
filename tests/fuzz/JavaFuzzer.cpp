// The Java side's answers, one to a line: a digit for the entry point, a digit for the key, and the text. A byte above
// 127 and the one after it make one UTF-16 unit, so that broken surrogate pairs occur.

#include <array>

#include <utf8.h>

#include "engine/core/Immortal.h"
#include "fuzz/Harness.h"
#include "jni/Strings.h"
#include "services/facebook/FBDelegator.h"
#include "services/java/EntryPoints.h"
#include "services/java/InAppDelegator.h"
#include "services/java/URLDelegator.h"
#include "support/ScriptedJava.h"

namespace {

constexpr int kWaitingKeys = 3;

template <auto entry>
void withResult(JNIEnv* env, jobject caller, jstring text, jint key) {
    entry(env, caller, text, /*result=*/key % 2, key);
}

constexpr std::array kEntries{
    Java_com_vorbek_lib_FBConnectorBase_sendFBArrayData,
    Java_com_vorbek_lib_FBConnectorBase_sendFBSingleData,
    Java_com_vorbek_lib_FBConnectorBase_sendFBLoginInfo,
    Java_com_vorbek_lib_RVActivityBase_sendDataFromURL,
    Java_com_vorbek_lib_RVActivityBase_sendWebViewData,
    withResult<Java_com_vorbek_lib_RVActivityBase_sendInAppData>,
    withResult<Java_com_vorbek_lib_RVInAppBase_sendInAppData>,
};

// Null for an empty text.
jni::Local<jstring> javaText(JNIEnv& env, std::string_view text) {
    std::vector<jchar> units;
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(fuzz::takeByte(text));
        units.push_back(byte < 0x80 ? byte : byte << 8 | static_cast<unsigned char>(fuzz::takeByte(text)));
    }
    return jni::own(env, units.empty() ? nullptr : env.NewString(units.data(), static_cast<jsize>(units.size())));
}

void answer(std::size_t entry, int key, std::string_view text) {
    JNIEnv& env = *jni::env();
    kEntries[entry % kEntries.size()](&env, nullptr, javaText(env, text).get(), key);
    EXPECT_FALSE(jni::clearException(env));
}

void expectUtf8(const std::string& text) {
    EXPECT_TRUE(utf8::is_valid(text));
}

void expectWritable(const JsonBox::Value& value) {
    EXPECT_FALSE(JsonBox::parse(value.toString()).isNull() && value.isObject());
}

// A callback that checks its answer, and that it is the only one.
auto once(auto check) {
    return [check, calls = std::make_shared<int>()](const auto& answer, auto...) {
        EXPECT_EQ(++*calls, 1);
        check(answer);
    };
}

// Waits in all three registries, which therefore count their keys in step.
class Listener final : public engine::Object {
public:
    Listener() {
        for (int i = 0; i < kWaitingKeys; ++i) {
            lastKey_ = FBDelegator::getInstance()->add({this, once(expectWritable)});
            URLDelegator::getInstance()->add({this, once(expectUtf8)});
            InAppDelegator::getInstance()->add({this, once(expectUtf8)});
        }
    }

    ~Listener() override {
        FBDelegator::getInstance()->removeTarget(this);
        URLDelegator::getInstance()->removeTarget(this);
        InAppDelegator::getInstance()->removeTarget(this);
    }

    // One choice in four is a key that nobody waits for.
    int key(unsigned char choice) const { return choice % (kWaitingKeys + 1) ? lastKey_ - choice % kWaitingKeys : -1; }

private:
    int lastKey_ = 0;
};

}  // namespace

std::vector<std::string> fuzz::seeds() {
    return {R"(01start
01{"user":{"id":"7","name":"Ann"},"score":-1}
01end
01end)",
            R"(21{"user":{"id":"7","name":"\u00c5se"},"error":0})", R"(12{"error":"0","id":[1.5,null,true]})",
            "31text\n42\xD8\x3C\xDF\xAF\n53ruby\n60ruby"};
}

void fuzz::run(std::string_view input) {
    static engine::Immortal<ScriptedJava> java;
    const Listener listener;
    while (!input.empty()) {
        std::string_view line = takeLine(input);
        const auto entry = static_cast<unsigned char>(takeByte(line) - '0');
        const int key = listener.key(takeByte(line));
        answer(entry, key, line);
    }
    // An array that never ends would be kept for ever.
    for (unsigned char choice = 0; choice <= kWaitingKeys; ++choice) {
        answer(0, listener.key(choice), "end");
    }
    EXPECT_EQ(java->liveLocalReferences(), 0);
}
