/*
 * Checks where RequestFramer sees an HTTP/1.1 request end in bytes that arrive piecemeal, and
 * which requests it refuses. Three of the tests feed it ever longer prefixes through one helper,
 * so that an answer given too early or too late shows at the exact byte. They then compare the
 * state and, for whole requests, the offsets it reports.
 */
#include <gtest/gtest.h>

#include "http/RequestFrame.h"

namespace {

using server::RequestFrame;
using server::RequestFramer;
using State = RequestFrame::State;

// Small, so that the cases can pass it with short bodies.
constexpr std::size_t kMaxBody = 100;

// Gives the bytes one at a time, as the slowest client would, up to the first answer that is not partial.
RequestFrame frameByteByByte(const std::string& bytes) {
    // One framer sees all the prefixes, each from the first byte on, so whatever it remembers
    // between calls is tested too. The full input is examined after the loop, and that answer is
    // returned even if it is still partial.
    RequestFramer framer(kMaxBody);
    for (std::size_t length = 1; length < bytes.size(); ++length) {
        const RequestFrame frame = framer.examine(std::string_view(bytes).substr(0, length));
        if (frame.state != State::Partial) {
            return frame;
        }
    }
    return framer.examine(bytes);
}

TEST(RequestFrame, FindsTheEndOfEachRequestHoweverItsBytesArrive) {
    // Each request is followed by the start of another, which is not its own.
    const std::string next = "GET /next";
    const std::string head = "POST / HTTP/1.1\r\nHost: a\r\n";
    // Chunk sizes are hexadecimal: the 10 announces 16 bytes. The chunked cases also bring an
    // extension after a size, a trailer after the last chunk and a capital in the coding's name.
    for (const std::string& request : {
             std::string("GET / HTTP/1.1\r\n\r\n"),
             head + "content-length:  5 \r\n\r\nhello",
             head + "Content-Length: 0\r\n\r\n",
             head + "Transfer-Encoding: chunked\r\n\r\n5;x=y\r\nhello\r\n10\r\n0123456789abcdef\r\n0\r\n\r\n",
             head + "Transfer-Encoding: Chunked\r\n\r\n0\r\nTrailer: t\r\n\r\n",
         }) {
        const RequestFrame frame = frameByteByByte(request + next);
        EXPECT_EQ(frame.state, State::Complete) << request;
        // The length must leave out the bytes of the next request, which a client may send without
        // waiting.
        EXPECT_EQ(frame.length, request.size()) << request;
    }
}

TEST(RequestFrame, RefusesWhatIsTooLargeOrCannotBeFramed) {
    struct Case {
        std::string request;
        State state;
    };
    const std::string head = "POST / HTTP/1.1\r\n";
    // Sizes are refused on announcement: 101 exceeds the limit of 100 before any body byte, and
    // chunks of hexadecimal 50 and 20 make 80 + 32 = 112 before the second one's data.
    for (const Case& c : {
             Case{head + "Content-Length: 101\r\n\r\n", State::BodyTooLarge},
             Case{head + "Transfer-Encoding: chunked\r\n\r\n50\r\n" + std::string(80, 'x') + "\r\n20\r\n",
                  State::BodyTooLarge},
             Case{head + "X: " + std::string(RequestFramer::kMaxHeadBytes, 'x'), State::HeadTooLarge},
             Case{head + "Content-Length: -1\r\n\r\n", State::Malformed},
             Case{head + "Content-Length: 5\r\nContent-Length: 6\r\n\r\n", State::Malformed},
             Case{head + "Transfer-Encoding: gzip\r\n\r\n", State::Malformed},
             Case{head + "Transfer-Encoding: chunked\r\n\r\nz\r\n", State::Malformed},
             Case{head + "Transfer-Encoding: chunked\r\n\r\n1\r\nab\r\n", State::Malformed},
             // Refused as soon as they show, not after the head's time is up.
             Case{"GET / HTTP/1.1\n", State::Malformed},
             Case{head + "Host: a\nX: b", State::Malformed},
             Case{head + "Host: a\n\r\n", State::Malformed},
             Case{"\nGET / HTTP/1.1\r\n\r\n", State::Malformed},
             Case{"GET /\r\n", State::Malformed},
             Case{"GET / HTTP/1.1 \r\n", State::Malformed},
             Case{"\x01\xFF\r\n", State::Malformed},
             Case{std::string(RequestFramer::kMaxHeadBytes, '\r') + "\r\n", State::HeadTooLarge},
         }) {
        // Cuts the message, since two of the requests are longer than a whole head may be.
        EXPECT_EQ(frameByteByByte(c.request).state, c.state) << c.request.substr(0, 60);
    }
}

TEST(RequestFrame, StartsAfterTheEmptyLinesBeforeTheRequestLine) {
    for (const std::string& before : {std::string(), std::string("\r\n"), std::string("\r\n\r\n")}) {
        const std::string request = before + "POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\nhi";
        const RequestFrame frame = frameByteByByte(request + "GET /next");
        EXPECT_EQ(frame.state, State::Complete) << before.size();
        EXPECT_EQ(frame.start, before.size());
        // Offsets and length count from the first byte given, empty lines included: with one empty
        // line before it, the request starts at 2, and the length still covers those two bytes.
        EXPECT_EQ(frame.length, request.size());
        EXPECT_EQ(request.substr(frame.expectAt, frame.expectLength), "Expect: 100-continue\r\n");
    }
}

TEST(RequestFrame, PointsAtTheLineThatAsksToContinue) {
    const std::string request = "POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n";
    // The head is whole but the two bytes of body are not there yet, which is when a client waits
    // to be told to go on. The range reported includes the line's own ending.
    const RequestFrame frame = RequestFramer(kMaxBody).examine(request);
    EXPECT_EQ(frame.state, State::Partial);
    EXPECT_TRUE(frame.expectsContinue);
    EXPECT_EQ(request.substr(frame.expectAt, frame.expectLength), "Expect: 100-continue\r\n");
}

}  // namespace
