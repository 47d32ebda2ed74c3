/*
 * Puts a FakeVm in the place of the JVM for as long as the object lives. A test defines what a
 * method does, lets the game call it, takes the key from the recorded call and hands that key to
 * an answer method. Every answer passes through deliver, which calls a native entry point on the
 * test's own thread and checks for a pending exception.
 */
#include "support/ScriptedJava.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "jni/Strings.h"
#include "services/java/EntryPoints.h"
#include "services/net/Workers.h"
#include "support/FakeVm.h"

namespace {

// The numbers reach the entry point in the order given here. A pending exception is cleared as
// well as reported, because most JNI calls are not allowed while one is pending.
void deliver(auto entryPoint, const std::string& text, auto... numbers) {
    JNIEnv* const env = jni::env();
    entryPoint(env, nullptr, jni::toJava(*env, text).get(), numbers...);
    EXPECT_FALSE(jni::clearException(*env)) << "the callback threw";
}

}  // namespace

ScriptedJava::ScriptedJava() : vm_(std::make_unique<FakeVm>()) {
    script("getUTF8String", [](const Call& call) { return call.text(0); });
    returns("getPrice", "");
    returns("getUDID", kDeviceId);
    returns("getDeviceInfo", kDeviceInfo);
    returns("keepFiles", "");
    returns("setAsideFiles", "");
    jni::setJavaVM(vm_.get());
}

// The order matters: the workers stop before the VM is taken away, and vm_ outlives this body, so
// its references can still be counted.
ScriptedJava::~ScriptedJava() {
    workers::stop();
    jni::setJavaVM(nullptr);
    EXPECT_EQ(liveLocalReferences(), 0) << "local references have leaked";
}

void ScriptedJava::script(const std::string& method, Script script) {
    vm_->define(method, {.script = std::move(script)});
}

// The script keeps its own copy of the text and gives it for every call, whatever the arguments.
void ScriptedJava::returns(const std::string& method, const std::string& text) {
    script(method, [text](const Call&) { return text; });
}

void ScriptedJava::returnsNull(const std::string& method) {
    vm_->define(method, {.fault = FakeVm::Fault::ReturnsNull});
}

void ScriptedJava::throws(const std::string& method) {
    vm_->define(method, {.fault = FakeVm::Fault::Throws});
}

void ScriptedJava::remove(const std::string& method) {
    vm_->define(method, {.fault = FakeVm::Fault::Missing});
}

std::vector<ScriptedJava::Call> ScriptedJava::calls(const std::string& method) const {
    return vm_->calls(method);
}

ScriptedJava::Call ScriptedJava::lastCall(const std::string& method) const {
    const std::vector<Call> made = calls(method);
    if (made.empty()) {
        throw std::logic_error(method + " has not been called");
    }
    return made.back();
}

// The entry point takes the result before the key, the reverse of this method's order. Both are
// ints, so the compiler would not notice a swap.
void ScriptedJava::answerPurchase(int key, const std::string& productId, int result) {
    deliver(Java_com_vorbek_lib_RVInAppBase_sendInAppData, productId, result, key);
}

void ScriptedJava::answerDownload(int key, const std::string& text) {
    deliver(Java_com_vorbek_lib_RVActivityBase_sendDataFromURL, text, key);
}

void ScriptedJava::answerLogin(int key, const JsonBox::Value& answer) {
    deliver(Java_com_vorbek_lib_FBConnectorBase_sendFBLoginInfo, answer.toString(), key);
}

void ScriptedJava::answerValue(int key, const JsonBox::Value& answer) {
    deliver(Java_com_vorbek_lib_FBConnectorBase_sendFBSingleData, answer.toString(), key);
}

// Two elements make four deliveries under one key: start, the two elements, end. An empty array
// still sends start and end.
void ScriptedJava::answerArray(int key, const JsonBox::Array& elements) {
    sendArrayPiece(key, "start");
    for (const JsonBox::Value& element : elements) {
        sendArrayPiece(key, element.toString());
    }
    sendArrayPiece(key, "end");
}

void ScriptedJava::sendArrayPiece(int key, const std::string& piece) {
    deliver(Java_com_vorbek_lib_FBConnectorBase_sendFBArrayData, piece, key);
}

int ScriptedJava::liveLocalReferences() const {
    return vm_->liveReferences(FakeVm::Scope::Local);
}

int ScriptedJava::liveGlobalReferences() const {
    return vm_->liveReferences(FakeVm::Scope::Global);
}

int ScriptedJava::attachedThreads() const {
    return vm_->attachedThreads();
}
