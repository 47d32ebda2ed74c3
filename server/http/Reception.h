#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "http/RequestFrame.h"
#include "io/Descriptor.h"

namespace server {

// Takes the connections of a listening socket and reads each one's request whole, all on one thread, before it hands
// the request on. A client that is slow, or sends nothing, so holds no more than a descriptor, and that for a while.
class Reception final {
public:
    using Clock = std::chrono::steady_clock;

    struct Options {
        std::size_t maxBodyBytes = 0;
        // Reading one request, head and body, may take this long; a player's batch takes milliseconds.
        Clock::duration deadline = std::chrono::seconds(10);
    };

    // Gets each request whole, with the connection to answer it on, which is non-blocking.
    using Arrival = std::function<void(io::Descriptor connection, std::string request)>;

    // The listener stays the caller's, and must outlive the reception.
    Reception(int listener, Options options, Arrival arrival);
    // Stops taking connections, and drops those whose requests are still arriving.
    ~Reception();

    Reception(const Reception&) = delete;
    Reception& operator=(const Reception&) = delete;

private:
    struct Arriving {
        io::Descriptor socket;
        std::string bytes;
        RequestFramer framer;
        Clock::time_point deadline;
        bool continued = false;
        // Refused, and read only to empty it, so that the refusal is not lost to a reset.
        bool draining = false;
        bool done = false;
    };

    void run();
    void accept(Clock::time_point now);
    void makeRoom();
    void read(Arriving& arriving);
    void examine(Arriving& arriving);
    void refuse(Arriving& arriving, const char* statusLine);
    int msUntilDue(Clock::time_point now) const;

    const int listener_;
    const Options options_;
    const Arrival arrival_;
    const std::size_t maxArriving_;
    const io::Descriptor wake_;
    // In the order they came, so that the first is the first due.
    std::vector<Arriving> arriving_;
    Clock::time_point acceptPausedUntil_;
    std::thread thread_;
};

}  // namespace server
