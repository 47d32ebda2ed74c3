#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "io/Descriptor.h"

namespace server {

// Ends answered connections without losing the end of an answer. A socket closed with input still unread makes the
// kernel reset the connection and throw away what it has not sent yet, so each one is shut for writing, then read and
// emptied until the client hangs up or its time is over, and only then closed. All on one thread of its own.
class Closing final {
public:
    using Clock = std::chrono::steady_clock;

    // A client has this long, after the answer has been written, to read it and hang up; one that keeps sending, or
    // never hangs up, is closed then all the same.
    static constexpr auto kLinger = std::chrono::seconds(2);

    Closing();
    // Closes at once the connections still lingering.
    ~Closing();

    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;

    // May be called from any thread.
    void close(io::Descriptor connection);

private:
    struct Lingering {
        io::Descriptor socket;
        Clock::time_point deadline;
    };

    void run();

    const io::Descriptor wake_;
    std::mutex mutex_;
    std::vector<io::Descriptor> handed_;
    bool stopping_ = false;
    // In the order they came, so that the first is the first due.
    std::deque<Lingering> lingering_;
    std::thread thread_;
};

}  // namespace server
