#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "json/JsonBox.h"
#include "services/net/HttpClient.h"

class KestrandIdentity;

// Carries batches to the game server, each on a worker of its own, one at a time and in the order they were given. It
// renews the login and sends a batch again when the server asks. It never sees a callback: those stay with the game
// thread, which collects the outcomes.
class Courier final {
public:
    // A batch's code is one of these, or else an error of the HTTP library.
    static constexpr int kDecoded = 0;
    static constexpr int kUnusableReply = 88;
    static constexpr int kNoWorker = -1;

    struct Batch {
        // The caller's name for the batch, which its outcome carries however often it is sent.
        std::optional<int> ticket;
        std::string commandJson;
        std::string url;
        std::string appVersion;
        std::string cookieJar;
        int renewals = 0;
    };

    struct Outcome {
        int ticket = 0;
        int code = kDecoded;
        JsonBox::Object reply;
    };

    explicit Courier(KestrandIdentity& identity);

    // False when no worker can be started; the batch is then dropped.
    bool send(Batch batch);
    // The outcomes that are ready, in the order they came.
    std::vector<Outcome> takeOutcomes();
    bool waitUntilIdle(std::chrono::milliseconds timeout);

    const HttpClient& http() const { return http_; }

private:
    struct AutoIncrease {
        int next() { return cnt++; }

        int cnt = 0;
    };

    void work(int key, Batch batch);
    void waitForTurn(int key);
    void endTurn(int key);
    Outcome exchange(const Batch& batch);
    void settle(Batch batch, Outcome outcome);
    void storeRenewal(const JsonBox::Object& reply);
    void sendAgain(Batch& batch);
    void publish(const Batch& batch, Outcome outcome);

    KestrandIdentity& identity_;

    // These belong to the worker whose turn it is.
    HttpClient http_;
    int retry9999_ = 0;

    // Never held during a transfer.
    std::mutex mutex_;
    std::condition_variable turnEnded_;
    AutoIncrease keys_;
    std::set<int> onTheirWay_;
    std::vector<Outcome> outcomes_;
};
