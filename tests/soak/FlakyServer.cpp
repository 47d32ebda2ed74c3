#include "soak/FlakyServer.h"

#include <gtest/gtest.h>

#include "protocol/Service.h"
#include "services/net/Workers.h"
#include "services/server/Kestrand.h"
#include "soak/Garble.h"

namespace {

// For each of the four faults: a delay, a drop, garbled bytes and a garbled value.
constexpr int kFaultOdds = 20;
constexpr int kLongestDelayFrames = 600;
constexpr std::chrono::seconds kPatience{60};

}  // namespace

FlakyServer::FlakyServer(TestServer& server, Dice dice) : server_(server), dice_(dice) {
    server_.setHolding(true);
    server_.intercept([this](const auto& answer) { return spoilReply(answer); });
    for (const char* action : {"getweek", "timestamp", "startscores", "getscores", "getmaxscores", "getflagranks",
                               "usegiftcode", "getrequests", "removerequest", "addcpievent", "getcpilist"}) {
        server_.tamper(action, [this](JsonBox::Object& answer) { spoilAnswer(answer); });
    }
}

FlakyServer::~FlakyServer() {
    server_.setHolding(false);
    workers::waitUntilIdle(kPatience);
}

void FlakyServer::setBehaving(bool behaving) {
    const std::scoped_lock lock(mutex_);
    behaving_ = behaving;
}

// The server is held while a frame runs, or a quick reply could still come within that frame.
void FlakyServer::beforeFrame() {
    if (kestrand->hasPendingCommands() && framesToHold_ == 0) {
        const std::scoped_lock lock(mutex_);
        framesToHold_ = !behaving_ && dice_.oneIn(kFaultOdds) ? dice_.between(2, kLongestDelayFrames) : 1;
    }
    if (framesToHold_ > 0 && --framesToHold_ > 0) {
        return;
    }
    server_.setHolding(false);
    ASSERT_TRUE(workers::waitUntilIdle(kPatience));
    server_.setHolding(true);
}

server::Reply FlakyServer::spoilReply(const std::function<server::Reply()>& answer) {
    std::unique_lock lock(mutex_);
    const bool dropped = !behaving_ && dice_.oneIn(kFaultOdds);
    // Half of the drops lose the request; the others lose the reply to what has been carried out.
    const bool heard = !dropped || dice_.oneIn(2);
    lock.unlock();
    server::Reply reply = heard ? answer() : server::Reply{};
    lock.lock();
    if (dropped) {
        return {.status = 503};
    }
    if (!behaving_ && dice_.oneIn(kFaultOdds)) {
        reply.body = garbleText(reply.body, dice_);
    }
    return reply;
}

void FlakyServer::spoilAnswer(JsonBox::Object& answer) {
    const std::scoped_lock lock(mutex_);
    if (!behaving_ && dice_.oneIn(kFaultOdds)) {
        answer = garbleValue(answer, dice_).getObject();
    }
}
