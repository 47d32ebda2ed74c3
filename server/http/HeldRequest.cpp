/*
 * Plays a request already in memory to the HTTP library as if it came from a socket, and gathers
 * the answer instead of sending it. Reads advance through the request; writes build up the answer
 * as bytes of its own, followed by at most one unbroken part of the lent file. The connection
 * serves here just to look up addresses.
 */
#include "http/HeldRequest.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <netdb.h>
#include <sys/socket.h>

namespace server {
namespace {

using Address = int (*)(int, sockaddr*, socklen_t*);

// Asks for numeric forms, so no name lookup can stall the thread. On failure ip and port keep what
// the caller had in them.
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
    // Once the request is used up this is 0, which stands for the end of the stream.
    const std::size_t count = std::min(size, request_.size() - read_);
    std::memcpy(bytes, request_.data() + read_, count);
    read_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t HeldRequest::write(const char* bytes, std::size_t size) {
    const std::string_view part(bytes, size);
    const bool fromLent = lent_ && !part.empty() && part.data() >= lent_->data() &&
                          part.data() + part.size() <= lent_->data() + lent_->size();
    if (fromLent && answer_.filePart.empty()) {
        answer_.file = lent_;
        answer_.filePart = part;
    } else if (fromLent && answer_.filePart.data() + answer_.filePart.size() == part.data()) {
        // With 100 bytes lent, writes of bytes 0 to 59 and then 60 to 99 leave one part of 100,
        // with nothing copied.
        answer_.filePart = {answer_.filePart.data(), answer_.filePart.size() + part.size()};
    } else {
        // Whatever follows the file's part comes after it, so the part becomes bytes of the answer's own.
        answer_.bytes.append(answer_.filePart);
        answer_.filePart = {};
        answer_.file.reset();
        answer_.bytes.append(part);
    }
    return static_cast<ssize_t>(size);
}

void HeldRequest::get_remote_ip_and_port(std::string& ip, int& port) const {
    describe(connection_.get(), ::getpeername, ip, port);
}

void HeldRequest::get_local_ip_and_port(std::string& ip, int& port) const {
    describe(connection_.get(), ::getsockname, ip, port);
}

}  // namespace server
