/*
 * Ends connections in two stages: what is left of the answer is sent, then the socket is shut for
 * writing and its input thrown away until the client hangs up or the deadline passes. finish()
 * tries a first send on the caller's thread and hands the connection over through handed_, under
 * the mutex, followed by a wake-up event. Only the thread in run() touches lingering_, which
 * therefore needs no lock; it polls those sockets together with the event.
 */
#include "http/Closing.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include "http/Descriptors.h"

namespace server {
namespace {

// Past this many, the longest lingering is closed first; a quarter of the descriptors at most.
constexpr std::size_t kFewestLingering = 16;
constexpr std::size_t kMostLingering = 2048;

// Reads what has come and throws it away. False once the client has hung up or the connection has failed.
bool empty(int socket) {
    std::array<char, 16384> chunk{};
    while (true) {
        const ssize_t count = ::recv(socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (count > 0) {
            continue;
        }
        // A count of 0 is the client's end of stream. Having nothing more to read, or being
        // interrupted, leaves the connection open for the next poll.
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }
}

// Some and None differ for the deadline: only a client that took something is given more time.
enum class Sent { Some, None, Failed };

// Sends what the socket's buffer takes, and takes it off the answer.
Sent sendWhatFits(int socket, Unsent& unsent) {
    Sent sent = Sent::None;
    while (!unsent.empty()) {
        std::array<iovec, 2> parts{
            iovec{.iov_base = unsent.bytes.data(), .iov_len = unsent.bytes.size()},
            iovec{.iov_base = const_cast<char*>(unsent.filePart.data()), .iov_len = unsent.filePart.size()}};
        const msghdr message{.msg_name = nullptr,
                             .msg_namelen = 0,
                             .msg_iov = parts.data(),
                             .msg_iovlen = parts.size(),
                             .msg_control = nullptr,
                             .msg_controllen = 0,
                             .msg_flags = 0};
        // Without MSG_NOSIGNAL, a client that has gone would raise SIGPIPE, which by default ends
        // the process, instead of giving an error.
        const ssize_t count = ::sendmsg(socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno == EAGAIN || errno == EWOULDBLOCK ? sent : Sent::Failed;
        }
        sent = Sent::Some;
        auto left = static_cast<std::size_t>(count);
        // The count may run over both parts: with 100 own bytes and 300 sent, all 100 are erased
        // and the file part loses its first 200.
        const std::size_t own = std::min(left, unsent.bytes.size());
        unsent.bytes.erase(0, own);
        left -= own;
        unsent.filePart.remove_prefix(left);
    }
    // The file goes as soon as this answer no longer needs it.
    unsent.bytes.shrink_to_fit();
    unsent.file.reset();
    return sent;
}

}  // namespace

Closing::Closing() : wake_(wakeUpEvent()) {
    // Started in the body, when all the members that run() uses are built.
    thread_ = std::thread([this] { run(); });
}

Closing::~Closing() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    const std::uint64_t one = 1;
    // The thread may be in a poll without a time limit, so it must be woken to see stopping_;
    // otherwise the join would never return.
    if (::write(wake_.get(), &one, sizeof one) < 0) {
        std::terminate();
    }
    thread_.join();
}

void Closing::finish(io::Descriptor connection, Unsent answer) {
    Lingering lingering{.socket = std::move(connection), .unsent = std::move(answer), .deadline = {}};
    if (sendWhatFits(lingering.socket.get(), lingering.unsent) == Sent::Failed) {
        return;
    }
    const Clock::time_point now = Clock::now();
    // An answer that fitted whole is shut for writing here, and the thread has only to read until
    // the end.
    if (lingering.unsent.empty()) {
        startLingering(lingering, now);
    } else {
        lingering.deadline = now + kUnread;
    }
    hand(std::move(lingering));
}

void Closing::hand(Lingering lingering) {
    {
        const std::scoped_lock lock(mutex_);
        handed_.push_back(std::move(lingering));
    }
    // Written after the connection is in handed_ and the lock is released, so that the woken
    // thread finds it there and need not wait for the mutex.
    const std::uint64_t one = 1;
    if (::write(wake_.get(), &one, sizeof one) < 0) {
        std::terminate();
    }
}

// The answer has all been handed to the kernel; it goes out ahead of the end of the stream.
void Closing::startLingering(Lingering& lingering, Clock::time_point now) {
    ::shutdown(lingering.socket.get(), SHUT_WR);
    // Fixed from here on: input that still comes does not move it.
    lingering.deadline = now + kLinger;
}

void Closing::run() {
    const std::size_t bound = shareOfDescriptors(4, kFewestLingering, kMostLingering);
    std::vector<pollfd> watched;
    while (true) {
        Clock::time_point now = Clock::now();
        watched.clear();
        // The event comes first, so the connection at index i of lingering_ is at i + 1 here.
        // lingering_ must keep its order and size until the results have been gone through.
        watched.push_back({.fd = wake_.get(), .events = POLLIN, .revents = 0});
        Clock::time_point due = Clock::time_point::max();
        for (const Lingering& lingering : lingering_) {
            // A socket with room to send would wake the poll at once, so POLLOUT is asked for only
            // while something is unsent. Errors and hang-ups are reported either way.
            const short events = lingering.unsent.empty() ? POLLIN : POLLOUT;
            watched.push_back({.fd = lingering.socket.get(), .events = events, .revents = 0});
            due = std::min(due, lingering.deadline);
        }
        // With no connections there is no deadline, and only the event ends the wait.
        int wait = -1;
        if (due != Clock::time_point::max()) {
            // Rounded up, so that a wake-up never comes a little early and spins.
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(std::max(due - now, Clock::duration::zero()));
            // With 1.2 ms left it waits 2 ms; a deadline already past gives 0, which only looks.
            wait = static_cast<int>(left.count());
        }
        // After an interruption the revents are still 0, so the pass below checks only the
        // deadlines.
        if (::poll(watched.data(), watched.size(), wait) < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "cannot wait for connections to end");
        }
        // Taken again, as the poll may have slept for long.
        now = Clock::now();
        for (std::size_t index = 0; index < lingering_.size(); ++index) {
            Lingering& lingering = lingering_[index];
            const short ready = watched[index + 1].revents;
            if (ready != 0 && !lingering.unsent.empty()) {
                const Sent sent = sendWhatFits(lingering.socket.get(), lingering.unsent);
                if (sent == Sent::Failed) {
                    // Only closed here and erased after the loop, as erasing now would shift the
                    // indexes against watched.
                    lingering.socket.close();
                    continue;
                }
                if (lingering.unsent.empty()) {
                    startLingering(lingering, now);
                } else if (sent == Sent::Some) {
                    // A client that took nothing keeps its old deadline, so kUnread counts from
                    // the last progress.
                    lingering.deadline = now + kUnread;
                }
            } else if (ready != 0 && !empty(lingering.socket.get())) {
                lingering.socket.close();
                continue;
            }
            if (lingering.deadline <= now) {
                lingering.socket.close();
            }
        }
        std::erase_if(lingering_, [](const Lingering& lingering) { return !lingering.socket.isOpen(); });
        if (watched[0].revents != 0) {
            std::uint64_t count = 0;
            // Read before handed_ is emptied: a connection handed over in between leaves the event
            // set again, and the next poll returns at once. In the other order its wake-up could
            // be lost. One read covers several wake-ups.
            if (::read(wake_.get(), &count, sizeof count) < 0 && errno != EAGAIN) {
                throw std::system_error(errno, std::generic_category(), "cannot read an event");
            }
            const std::scoped_lock lock(mutex_);
            if (stopping_) {
                // What is still in lingering_ or handed_ is left to the destructor, which joins
                // this thread first.
                return;
            }
            for (Lingering& lingering : handed_) {
                if (lingering_.size() >= bound) {
                    // The front is the one that came first; it goes even when part of its answer
                    // is unsent.
                    lingering_.pop_front();
                }
                lingering_.push_back(std::move(lingering));
            }
            handed_.clear();
        }
    }
}

}  // namespace server
