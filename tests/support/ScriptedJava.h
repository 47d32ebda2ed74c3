#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "json/JsonBox.h"

class FakeVm;

// The Java side without a JVM: an activity with every method that the game calls. It records the calls, and answers
// through the real entry points when a test tells it to. Texts echo their key and prices are empty until scripted.
//
// Make it before the game first calls Java, because the bridges look for the activity only once. When it goes it
// stops the workers, which may be calling it, and fails the test if JNI was misused or a local reference has leaked.
class ScriptedJava final {
public:
    struct Call {
        std::string method;
        // Texts and whole numbers.
        JsonBox::Array arguments;

        const std::string& text(std::size_t index) const { return arguments.at(index).getString(); }
        int number(std::size_t index) const { return arguments.at(index).getInt(); }
        // What an answer to this call has to carry.
        int key() const { return number(arguments.size() - 1); }
    };

    // Gives the method's text, or nothing for null and for void methods. It runs on the calling thread.
    using Script = std::function<std::optional<std::string>(const Call&)>;

    static constexpr const char* kDeviceId = "test-device";
    static constexpr const char* kDeviceInfo = "Test bench";

    ScriptedJava();
    ScriptedJava(const ScriptedJava&) = delete;
    ScriptedJava& operator=(const ScriptedJava&) = delete;
    ~ScriptedJava();

    // Each replaces whatever the method did before. "getActivity" can be made to fail in the last three ways.
    void script(const std::string& method, Script script);
    void returns(const std::string& method, const std::string& text);
    void returnsNull(const std::string& method);
    void throws(const std::string& method);
    void remove(const std::string& method);

    std::vector<Call> calls(const std::string& method) const;
    // Throws when there has been none, which fails the test.
    Call lastCall(const std::string& method) const;

    // Each runs the waiting callback before it returns.
    void answerPurchase(int key, const std::string& productId, int result = 0);
    void answerDownload(int key, const std::string& text);
    void answerLogin(int key, const JsonBox::Value& answer);
    void answerValue(int key, const JsonBox::Value& answer);
    void answerArray(int key, const JsonBox::Array& elements);
    void sendArrayPiece(int key, const std::string& piece);

    int liveLocalReferences() const;
    int liveGlobalReferences() const;
    int attachedThreads() const;

private:
    std::unique_ptr<FakeVm> vm_;
};
