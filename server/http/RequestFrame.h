#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace server {

// How far the bytes received on a connection make up one HTTP request.
struct RequestFrame {
    enum class State {
        // The head or the body has not all arrived.
        Partial,
        Complete,
        // The head runs past its bound before it ends.
        HeadTooLarge,
        // The body states, or has shown, more than its bound.
        BodyTooLarge,
        // The head's framing cannot be read: its request line or a line end is not HTTP/1.1's, or it has ended and
        // its body's length cannot be told.
        Malformed,
    };

    State state = State::Partial;
    // Of a complete request, the bytes it takes, head and body, and where its request line begins, after the empty
    // lines that may come before it.
    std::size_t length = 0;
    std::size_t start = 0;
    // Once the head has ended: whether it asks for a "100 Continue" before its body, and the line that asks.
    bool expectsContinue = false;
    std::size_t expectAt = 0;
    std::size_t expectLength = 0;
};

// Follows the bytes of one request as they arrive, without waiting for more, by its Content-Length or chunked
// framing; a request with neither has no body. Each call is given all the bytes so far and goes on where the last
// one stopped, so that a client sending a byte at a time costs no more than one sending all at once.
class RequestFramer final {
public:
    static constexpr std::size_t kMaxHeadBytes = 16384;

    explicit RequestFramer(std::size_t maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {}

    RequestFrame examine(std::string_view bytes);

private:
    enum class Body { Unknown, Length, Chunked };

    bool findStart(std::string_view bytes);
    RequestFrame readHead(std::string_view head);
    RequestFrame followChunks(std::string_view bytes);
    RequestFrame fail(RequestFrame::State state);

    std::size_t maxBodyBytes_;
    RequestFrame frame_;
    Body body_ = Body::Unknown;
    bool started_ = false;
    bool requestLineRead_ = false;
    std::size_t searchedTo_ = 0;
    std::size_t headLength_ = 0;
    std::uint64_t bodyLength_ = 0;
    // Where the next chunk's size line starts, and the chunks' bytes before it.
    std::size_t chunkAt_ = 0;
    std::uint64_t chunkedBytes_ = 0;
    bool inTrailer_ = false;
};

}  // namespace server
