#include "http/RequestFrame.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace server {
namespace {

using State = RequestFrame::State;

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
// A chunk's size line, with any extension, is a few bytes; the bound only stops one that never ends.
constexpr std::size_t kMaxSizeLine = 1024;

bool sameWord(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{}
                                           : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// Digits alone, as few as make sense for a length of this machine.
bool readNumber(std::string_view text, std::uint64_t& number, int base) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    return !text.empty() && stop == end && error == std::errc{};
}

}  // namespace

RequestFrame RequestFramer::examine(std::string_view bytes) {
    if (frame_.state != State::Partial) {
        return frame_;
    }
    if (body_ == Body::Unknown) {
        const std::size_t headEnd =
            bytes.find(kHeadEnd, searchedTo_ < kHeadEnd.size() ? 0 : searchedTo_ - kHeadEnd.size());
        if (headEnd == std::string_view::npos) {
            searchedTo_ = bytes.size();
            return bytes.size() > kMaxHeadBytes ? fail(State::HeadTooLarge) : frame_;
        }
        headLength_ = headEnd + kHeadEnd.size();
        if (headLength_ > kMaxHeadBytes) {
            return fail(State::HeadTooLarge);
        }
        if (readHead(bytes.substr(0, headEnd)).state != State::Partial) {
            return frame_;
        }
    }
    if (body_ == Body::Chunked) {
        return followChunks(bytes);
    }
    if (bytes.size() - headLength_ >= bodyLength_) {
        frame_.state = State::Complete;
        frame_.length = headLength_ + bodyLength_;
    }
    return frame_;
}

// The head's lines after the request line; a line without a colon is left for the parser that follows.
RequestFrame RequestFramer::readHead(std::string_view head) {
    bool hasLength = false;
    body_ = Body::Length;
    std::size_t lineAt = head.find(kLineEnd);
    while (lineAt != std::string_view::npos) {
        lineAt += kLineEnd.size();
        const std::size_t lineEnd = std::min(head.find(kLineEnd, lineAt), head.size());
        const std::string_view line = head.substr(lineAt, lineEnd - lineAt);
        const std::size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = colon == std::string_view::npos ? "" : trimmed(line.substr(colon + 1));
        if (sameWord(name, "Content-Length")) {
            std::uint64_t length = 0;
            if (!readNumber(value, length, 10) || (hasLength && length != bodyLength_)) {
                return fail(State::Malformed);
            }
            hasLength = true;
            bodyLength_ = length;
        } else if (sameWord(name, "Transfer-Encoding")) {
            if (!sameWord(value, "chunked")) {
                return fail(State::Malformed);
            }
            body_ = Body::Chunked;
        } else if (sameWord(name, "Expect") && sameWord(value, "100-continue")) {
            frame_.expectsContinue = true;
            frame_.expectAt = lineAt;
            // Every line of the head, the last too, ends in a line end.
            frame_.expectLength = lineEnd + kLineEnd.size() - lineAt;
        }
        lineAt = lineEnd == head.size() ? std::string_view::npos : lineEnd;
    }
    chunkAt_ = headLength_;
    if (body_ == Body::Length && bodyLength_ > maxBodyBytes_) {
        return fail(State::BodyTooLarge);
    }
    return frame_;
}

// Each chunk is a size line in hexadecimal, that many bytes and a line end; a size of 0 ends them, and a blank line
// ends the trailer after it.
RequestFrame RequestFramer::followChunks(std::string_view bytes) {
    while (true) {
        // Framing costs a few bytes a chunk; a sender of one-byte chunks is refused before it costs much memory.
        if (chunkAt_ - headLength_ > 2 * maxBodyBytes_ + kMaxHeadBytes) {
            return fail(State::BodyTooLarge);
        }
        const std::size_t lineEnd = bytes.find(kLineEnd, chunkAt_);
        if (lineEnd == std::string_view::npos) {
            const bool endless = bytes.size() - chunkAt_ > (inTrailer_ ? kMaxHeadBytes : kMaxSizeLine);
            return endless ? fail(inTrailer_ ? State::HeadTooLarge : State::Malformed) : frame_;
        }
        const std::string_view line = bytes.substr(chunkAt_, lineEnd - chunkAt_);
        if (inTrailer_) {
            chunkAt_ = lineEnd + kLineEnd.size();
            if (line.empty()) {
                frame_.state = State::Complete;
                frame_.length = chunkAt_;
                return frame_;
            }
            continue;
        }
        std::uint64_t size = 0;
        if (!readNumber(trimmed(line.substr(0, line.find(';'))), size, 16)) {
            return fail(State::Malformed);
        }
        if (size > maxBodyBytes_ - chunkedBytes_) {
            return fail(State::BodyTooLarge);
        }
        const std::size_t dataAt = lineEnd + kLineEnd.size();
        if (size == 0) {
            inTrailer_ = true;
            chunkAt_ = dataAt;
            continue;
        }
        if (bytes.size() - dataAt < size + kLineEnd.size()) {
            return frame_;
        }
        if (bytes.substr(dataAt + size, kLineEnd.size()) != kLineEnd) {
            return fail(State::Malformed);
        }
        chunkedBytes_ += size;
        chunkAt_ = dataAt + size + kLineEnd.size();
    }
}

RequestFrame RequestFramer::fail(State state) {
    frame_.state = state;
    return frame_;
}

}  // namespace server
