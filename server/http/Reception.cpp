#include "http/Reception.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include "http/Descriptors.h"

namespace server {
namespace {

using State = RequestFrame::State;

// When descriptors run out, the backlog waits this long before the next try.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
// Half of the descriptors go to connections still arriving; the rest serve the answers, the database and pictures.
constexpr std::size_t kFewestArriving = 16;
constexpr std::size_t kMostArriving = 4096;

// What fits in the socket's buffer goes; a client that leaves it full learns nothing more.
void sendWhatFits(int socket, std::string_view text) {
    ::send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// A status and nothing more, after which the connection ends.
std::string bareAnswer(std::string_view statusLine) {
    return "HTTP/1.1 " + std::string(statusLine) + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
}

}  // namespace

Reception::Reception(int listener, Options options, Arrival arrival)
    : listener_(listener),
      options_(options),
      arrival_(std::move(arrival)),
      maxArriving_(shareOfDescriptors(2, kFewestArriving, kMostArriving)),
      wake_(wakeUpEvent()) {
    // Taking every waiting connection in turn stops at an empty backlog instead of waiting on it.
    if (::fcntl(listener_, F_SETFL, ::fcntl(listener_, F_GETFL) | O_NONBLOCK) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen without waiting");
    }
    thread_ = std::thread([this] { run(); });
}

Reception::~Reception() {
    const std::uint64_t one = 1;
    if (::write(wake_.get(), &one, sizeof one) < 0) {
        std::terminate();
    }
    thread_.join();
}

void Reception::run() {
    std::vector<pollfd> watched;
    while (true) {
        const Clock::time_point now = Clock::now();
        watched.clear();
        watched.push_back({.fd = wake_.get(), .events = POLLIN, .revents = 0});
        watched.push_back(
            {.fd = listener_, .events = now < acceptPausedUntil_ ? short{0} : short{POLLIN}, .revents = 0});
        for (const Arriving& arriving : arriving_) {
            watched.push_back({.fd = arriving.socket.get(), .events = POLLIN, .revents = 0});
        }
        if (::poll(watched.data(), watched.size(), msUntilDue(now)) < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "cannot wait for connections");
        }
        if (watched[0].revents != 0) {
            return;
        }
        for (std::size_t index = 0; index < arriving_.size(); ++index) {
            if (watched[index + 2].revents != 0) {
                read(arriving_[index]);
            }
        }
        const Clock::time_point then = Clock::now();
        for (Arriving& arriving : arriving_) {
            if (!arriving.done && arriving.deadline <= then) {
                if (!arriving.draining) {
                    sendWhatFits(arriving.socket.get(), bareAnswer("408 Request Timeout"));
                }
                arriving.done = true;
            }
        }
        std::erase_if(arriving_, [](const Arriving& arriving) { return arriving.done; });
        if (watched[1].revents != 0) {
            accept(then);
        }
    }
}

void Reception::accept(Clock::time_point now) {
    while (true) {
        io::Descriptor socket(::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!socket.isOpen()) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                acceptPausedUntil_ = now + kAcceptPause;
            }
            // Otherwise the backlog is empty, or the connection was lost before it was taken.
            if (errno != ECONNABORTED && errno != EINTR) {
                return;
            }
            continue;
        }
        const int on = 1;
        ::setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        makeRoom();
        arriving_.push_back({.socket = std::move(socket),
                             .framer = RequestFramer(options_.maxBodyBytes),
                             .deadline = now + options_.deadline});
    }
}

// The longest waiting is the likeliest to be a client that will never finish, and goes. What it has sent is read first:
// a request that has come whole meanwhile, unread while the reception was busy, goes to a worker instead.
void Reception::makeRoom() {
    while (arriving_.size() >= maxArriving_) {
        read(arriving_.front());
        arriving_.erase(arriving_.begin());
    }
}

void Reception::read(Arriving& arriving) {
    std::array<char, 16384> chunk{};
    while (!arriving.done) {
        const ssize_t count = ::recv(arriving.socket.get(), chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (count > 0) {
            if (!arriving.draining) {
                arriving.bytes.append(chunk.data(), static_cast<std::size_t>(count));
                examine(arriving);
            }
            continue;
        }
        if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            arriving.done = true;
        }
        return;
    }
}

void Reception::examine(Arriving& arriving) {
    const RequestFrame frame = arriving.framer.examine(arriving.bytes);
    switch (frame.state) {
        case State::Partial:
            if (frame.expectsContinue && !arriving.continued) {
                sendWhatFits(arriving.socket.get(), "HTTP/1.1 100 Continue\r\n\r\n");
                arriving.continued = true;
            }
            return;
        case State::Complete:
            arriving.bytes.resize(frame.length);
            // It has been answered here; the parser would answer it again.
            arriving.bytes.erase(frame.expectAt, frame.expectLength);
            // Nor would it take the empty lines before the request line.
            arriving.bytes.erase(0, frame.start);
            // It may wait a while for a worker, and what it grew into as it arrived is up to twice its size.
            arriving.bytes.shrink_to_fit();
            arrival_(std::move(arriving.socket), std::move(arriving.bytes));
            arriving.done = true;
            return;
        case State::HeadTooLarge:
            return refuse(arriving, "431 Request Header Fields Too Large");
        case State::BodyTooLarge:
            return refuse(arriving, "413 Payload Too Large");
        case State::Malformed:
            return refuse(arriving, "400 Bad Request");
    }
}

void Reception::refuse(Arriving& arriving, const char* statusLine) {
    sendWhatFits(arriving.socket.get(), bareAnswer(statusLine));
    ::shutdown(arriving.socket.get(), SHUT_WR);
    arriving.draining = true;
    arriving.bytes.clear();
    arriving.bytes.shrink_to_fit();
}

int Reception::msUntilDue(Clock::time_point now) const {
    Clock::time_point due = Clock::time_point::max();
    if (!arriving_.empty()) {
        due = arriving_.front().deadline;
    }
    if (now < acceptPausedUntil_) {
        due = std::min(due, acceptPausedUntil_);
    }
    if (due == Clock::time_point::max()) {
        return -1;
    }
    // Rounded up, so that a wake-up never comes a little early and spins.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(due - now, Clock::duration::zero()));
    return static_cast<int>(std::min<std::chrono::milliseconds::rep>(wait.count(), INT32_MAX));
}

}  // namespace server
