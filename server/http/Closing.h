#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "io/Descriptor.h"

namespace server {

// What is left to send of an answer: its own bytes, then a part of a file that the answers to other clients may share,
// so that many clients reading one large picture slowly hold it only once.
struct Unsent {
    std::string bytes;
    std::shared_ptr<const std::string> file;
    std::string_view filePart;

    bool empty() const { return bytes.empty() && filePart.empty(); }
    std::size_t size() const { return bytes.size() + filePart.size(); }
};

// Sends what is left of answers and ends their connections, without losing the end of an answer; all on one thread of
// its own, so that no worker ever waits for a client. What a client leaves unread is sent as it reads. Then, as a
// socket closed with input still unread makes the kernel reset the connection and throw away what it has not sent yet,
// each one is shut for writing, then read and emptied until the client hangs up or its time is over, and only then
// closed.
class Closing final {
public:
    using Clock = std::chrono::steady_clock;

    // A client has this long, after the answer has been written, to read it and hang up; one that keeps sending, or
    // never hangs up, is closed then all the same.
    static constexpr auto kLinger = std::chrono::seconds(2);
    // A client that reads nothing of its answer for this long is closed, as the reception closes one that sends
    // nothing of its request.
    static constexpr auto kUnread = std::chrono::seconds(10);

    Closing();
    // Closes at once the connections still lingering, and those with answers still unsent.
    ~Closing();

    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;

    // Sends what fits of the answer at once, and the rest as the client reads, then ends the connection. Never waits;
    // may be called from any thread.
    void finish(io::Descriptor connection, Unsent answer);

private:
    struct Lingering {
        io::Descriptor socket;
        Unsent unsent;
        Clock::time_point deadline;
    };

    void run();
    void hand(Lingering lingering);
    static void startLingering(Lingering& lingering, Clock::time_point now);

    const io::Descriptor wake_;
    std::mutex mutex_;
    std::vector<Lingering> handed_;
    bool stopping_ = false;
    // In the order they came.
    std::deque<Lingering> lingering_;
    std::thread thread_;
};

}  // namespace server
