#pragma once

#include <mutex>

#include "fixture/TestServer.h"
#include "soak/Dice.h"

// Makes the test's server drop, delay or garble about one reply in five.
class FlakyServer final {
public:
    FlakyServer(TestServer& server, Dice dice);
    ~FlakyServer();

    void setBehaving(bool behaving);
    // Waits for the answers that are due in the coming frame. Delays count frames, so a seed always plays the same.
    void beforeFrame();

private:
    server::Reply spoilReply(const std::function<server::Reply()>& answer);
    void spoilAnswer(JsonBox::Object& answer);

    TestServer& server_;
    int framesToHold_ = 0;

    std::mutex mutex_;
    Dice dice_;
    bool behaving_ = false;
};
