#pragma once

#include <array>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "protocol/Service.h"

// HTTP by hand, so that a test can send what no client library would.
namespace loopback {

// A socket on its way to the port on this machine, with a receive buffer of that many bytes when given. A failure to
// connect shows in what is sent and read on it.
inline int connectTo(int port, int flags = 0, int receiveBuffer = 0) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
    if (receiveBuffer != 0) {
        ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return socket;
}

// Sends the bytes and reads until the server hangs up, or for as long as the patience lasts when one is given. The
// status is 0 when no reply came.
inline server::Reply roundTrip(int port, const std::string& request, std::chrono::seconds patience = {}) {
    const int socket = connectTo(port);
    const timeval wait{.tv_sec = patience.count(), .tv_usec = 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string text;
    std::array<char, 4096> chunk{};
    for (ssize_t count = 0; (count = ::read(socket, chunk.data(), chunk.size())) > 0;) {
        text.append(chunk.data(), static_cast<std::size_t>(count));
    }
    ::close(socket);
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return {.status = 0};
    }
    return {.status = std::stoi(text.substr(text.find(' '))), .body = text.substr(headEnd + 4)};
}

inline server::Reply get(int port, const std::string& path) {
    return roundTrip(port, "GET " + path + " HTTP/1.1\r\n\r\n");
}

inline const std::string kBatchHead =
    "POST /command/4/arvendal HTTP/1.1\r\nHost: arena:81\r\nContent-Type: application/x-www-form-urlencoded\r\n";

inline server::Reply post(int port, const std::string& body, std::chrono::seconds patience = {}) {
    return roundTrip(port, kBatchHead + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body, patience);
}

// The bytes that the kernel still holds to send on every connection of the port: those open, and those closed that
// it has not finished with.
inline std::uint64_t unsentOnPort(int port) {
    std::uint64_t unsent = 0;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream lines(table);
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues;
            fields >> slot >> local >> remote >> state >> queues;
            if (std::stoi(local.substr(local.find(':') + 1), nullptr, 16) == port) {
                unsent += std::stoull(queues.substr(0, queues.find(':')), nullptr, 16);
            }
        }
    }
    return unsent;
}

inline auto to(int port, std::chrono::seconds patience = {}) {
    return [port, patience](const std::string& body) { return post(port, body, patience); };
}

}  // namespace loopback
