#include "http/HeldRequest.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

namespace server {
namespace {

using Address = int (*)(int, sockaddr*, socklen_t*);

void describe(int socket, Address address, std::string& ip, int& port) {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (address(socket, reinterpret_cast<sockaddr*>(&storage), &length) == 0 &&
        ::getnameinfo(reinterpret_cast<sockaddr*>(&storage), length, host.data(), host.size(), service.data(),
                      service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

}  // namespace

ssize_t HeldRequest::read(char* bytes, std::size_t size) {
    const std::size_t count = std::min(size, request_.size() - read_);
    std::memcpy(bytes, request_.data() + read_, count);
    read_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t HeldRequest::write(const char* bytes, std::size_t size) {
    if (!deadline_) {
        deadline_ = Clock::now() + kAnswerDeadline;
    }
    std::size_t written = 0;
    while (written < size && !failed_) {
        const ssize_t count = ::send(connection_.get(), bytes + written, size - written, MSG_NOSIGNAL);
        if (count >= 0) {
            written += static_cast<std::size_t>(count);
            continue;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline_ - Clock::now()).count();
        if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) || left <= 0) {
            failed_ = true;
            break;
        }
        pollfd writable{.fd = connection_.get(), .events = POLLOUT, .revents = 0};
        const int ready = ::poll(&writable, 1, static_cast<int>(left));
        failed_ = ready == 0 || (ready < 0 && errno != EINTR);
    }
    return failed_ ? -1 : static_cast<ssize_t>(written);
}

void HeldRequest::get_remote_ip_and_port(std::string& ip, int& port) const {
    describe(connection_.get(), ::getpeername, ip, port);
}

void HeldRequest::get_local_ip_and_port(std::string& ip, int& port) const {
    describe(connection_.get(), ::getsockname, ip, port);
}

}  // namespace server
