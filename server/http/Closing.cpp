#include "http/Closing.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <poll.h>
#include <sys/socket.h>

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
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }
}

}  // namespace

Closing::Closing() : wake_(wakeUpEvent()) {
    thread_ = std::thread([this] { run(); });
}

Closing::~Closing() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    const std::uint64_t one = 1;
    if (::write(wake_.get(), &one, sizeof one) < 0) {
        std::terminate();
    }
    thread_.join();
}

void Closing::close(io::Descriptor connection) {
    // The answer has all been handed to the kernel; it goes out ahead of the end of the stream.
    ::shutdown(connection.get(), SHUT_WR);
    {
        const std::scoped_lock lock(mutex_);
        handed_.push_back(std::move(connection));
    }
    const std::uint64_t one = 1;
    if (::write(wake_.get(), &one, sizeof one) < 0) {
        std::terminate();
    }
}

void Closing::run() {
    const std::size_t bound = shareOfDescriptors(4, kFewestLingering, kMostLingering);
    std::vector<pollfd> watched;
    while (true) {
        Clock::time_point now = Clock::now();
        watched.clear();
        watched.push_back({.fd = wake_.get(), .events = POLLIN, .revents = 0});
        for (const Lingering& lingering : lingering_) {
            watched.push_back({.fd = lingering.socket.get(), .events = POLLIN, .revents = 0});
        }
        int wait = -1;
        if (!lingering_.empty()) {
            // Rounded up, so that a wake-up never comes a little early and spins.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                std::max(lingering_.front().deadline - now, Clock::duration::zero()));
            wait = static_cast<int>(left.count());
        }
        if (::poll(watched.data(), watched.size(), wait) < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "cannot wait for connections to end");
        }
        now = Clock::now();
        for (std::size_t index = 0; index < lingering_.size(); ++index) {
            Lingering& lingering = lingering_[index];
            if ((watched[index + 1].revents != 0 && !empty(lingering.socket.get())) || lingering.deadline <= now) {
                lingering.socket.close();
            }
        }
        std::erase_if(lingering_, [](const Lingering& lingering) { return !lingering.socket.isOpen(); });
        if (watched[0].revents != 0) {
            std::uint64_t count = 0;
            if (::read(wake_.get(), &count, sizeof count) < 0 && errno != EAGAIN) {
                throw std::system_error(errno, std::generic_category(), "cannot read an event");
            }
            const std::scoped_lock lock(mutex_);
            if (stopping_) {
                return;
            }
            for (io::Descriptor& socket : handed_) {
                if (lingering_.size() >= bound) {
                    lingering_.pop_front();
                }
                lingering_.push_back({.socket = std::move(socket), .deadline = now + kLinger});
            }
            handed_.clear();
        }
    }
}

}  // namespace server
