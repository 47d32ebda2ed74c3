// Requests as slow clients send them, to a game server. The first byte says how many bytes come at a time; the rest
// is what they send. However the bytes come, the answer must begin as it does when they all come at once, and the
// server must go on serving.

#include <optional>

#include <netinet/tcp.h>

#include "fuzz/Harness.h"
#include "http/GameServer.h"
#include "server/Loopback.h"

namespace fuzz {
namespace {

// Sends the bytes in pieces of this size, each as a packet of its own, then says that there are no more, and reads
// the answer's status line.
std::string statusLineOf(int port, std::string_view bytes, std::size_t piece) {
    const int socket = loopback::connectTo(port);
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::string_view part = bytes.substr(at, piece);
        ::send(socket, part.data(), part.size(), MSG_NOSIGNAL);
    }
    ::shutdown(socket, SHUT_WR);
    std::string answer;
    std::array<char, 4096> chunk{};
    for (ssize_t count = 0;
         answer.find("\r\n") == std::string::npos && (count = ::read(socket, chunk.data(), chunk.size())) > 0;) {
        answer.append(chunk.data(), static_cast<std::size_t>(count));
    }
    ::close(socket);
    return answer.substr(0, answer.find("\r\n"));
}

}  // namespace

std::vector<std::string> seeds() {
    const std::string batch = "POST /command/4/arvendal HTTP/1.1\r\nHost: a\r\n";
    return {"\x01GET / HTTP/1.1\r\n\r\nGET",
            "\x05" + batch + "Transfer-Encoding: chunked\r\n\r\n5;a\r\nhello\r\n0\r\nT: t\r\n\r\n",
            "\x03" + batch + "Expect: 100-continue\r\nContent-Length: 3\r\n\r\nabc",
            "\x02\r\n\r\nGET /pictures/ad.png HTTP/1.1\r\nHost: a\r\nRange: bytes=0-1\r\n\r\n"};
}

void run(std::string_view input) {
    constexpr int kLongestPiece = 16;
    static const server::GameServer gameServer({});
    const int port = gameServer.port();
    const std::size_t piece = static_cast<unsigned char>(takeByte(input)) % kLongestPiece + 1;

    ASSERT_EQ(statusLineOf(port, input, piece), statusLineOf(port, input, input.size() + 1));
    ASSERT_EQ(loopback::get(port, "/").status, 404);
}

}  // namespace fuzz
