// Requests as slow clients send them. The first byte says how many bytes come at a time; the rest is what they send.
// However the bytes come, the framing must end as it does when they all come at once.

#include <algorithm>

#include "fuzz/Harness.h"
#include "http/RequestFrame.h"

namespace fuzz {

using server::RequestFrame;

std::vector<std::string> seeds() {
    return {"\x01GET / HTTP/1.1\r\n\r\nGET",
            "\x05POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5;a\r\nhello\r\n0\r\nT: t\r\n\r\n",
            "\x03POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\nabc",
            "\x02\r\n\r\nGET / HTTP/1.1\r\nHost: a\r\n\r\n"};
}

void run(std::string_view input) {
    constexpr std::size_t kMaxBody = 64;
    constexpr int kLongestPiece = 16;
    const std::size_t piece = static_cast<unsigned char>(takeByte(input)) % kLongestPiece + 1;

    const RequestFrame whole = server::RequestFramer(kMaxBody).examine(input);
    server::RequestFramer framer(kMaxBody);
    RequestFrame cut;
    for (std::size_t length = 0; length < input.size() && cut.state == RequestFrame::State::Partial;) {
        length = std::min(length + piece, input.size());
        cut = framer.examine(input.substr(0, length));
    }
    ASSERT_EQ(cut.state, whole.state);
    ASSERT_EQ(cut.expectsContinue, whole.expectsContinue);
    ASSERT_EQ(cut.expectAt, whole.expectAt);
    ASSERT_EQ(cut.expectLength, whole.expectLength);
    if (whole.state == RequestFrame::State::Complete) {
        ASSERT_EQ(cut.length, whole.length);
        ASSERT_EQ(cut.start, whole.start);
        ASSERT_LT(whole.start, whole.length);
        ASSERT_LE(whole.length, input.size());
    }
}

}  // namespace fuzz
