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

// A line feed with no carriage return before it, from the given place on. Some servers take it for a line end and
// others do not, so a head that has one is refused at once instead of being waited on for a blank line that never
// comes.
bool hasBareLineFeed(std::string_view bytes, std::size_t from) {
    for (std::size_t at = bytes.find('\n', from); at != std::string_view::npos; at = bytes.find('\n', at + 1)) {
        if (at == 0 || bytes[at - 1] != '\r') {
            return true;
        }
    }
    return false;
}

// "METHOD TARGET HTTP/x.y": a line without a version is a request of the oldest HTTP, which has no head to wait for.
bool isRequestLine(std::string_view line) {
    const std::size_t firstSpace = line.find(' ');
    const std::size_t lastSpace = line.rfind(' ');
    return firstSpace != std::string_view::npos && firstSpace != lastSpace &&
           line.substr(lastSpace + 1).starts_with("HTTP/");
}

}  // namespace

RequestFrame RequestFramer::examine(std::string_view bytes) {
    if (frame_.state != State::Partial) {
        return frame_;
    }
    if (body_ == Body::Unknown) {
        if (!started_ && !findStart(bytes)) {
            return bytes.size() > kMaxHeadBytes ? fail(State::HeadTooLarge) : frame_;
        }
        // Each search begins a little before where the last one stopped, in case that was inside a line end.
        const std::size_t searched = std::max(frame_.start, searchedTo_);
        const std::size_t headEnd = bytes.find(
            kHeadEnd, std::max(frame_.start, searchedTo_ < kHeadEnd.size() ? 0 : searchedTo_ - kHeadEnd.size()));
        const std::size_t seen = headEnd == std::string_view::npos ? bytes.size() : headEnd + kHeadEnd.size();
        if (hasBareLineFeed(bytes.substr(0, seen), searched)) {
            return fail(State::Malformed);
        }
        if (!requestLineRead_) {
            const std::size_t lineEnd = bytes.find(kLineEnd, searched == frame_.start ? searched : searched - 1);
            requestLineRead_ = lineEnd != std::string_view::npos;
            if (requestLineRead_ && !isRequestLine(bytes.substr(frame_.start, lineEnd - frame_.start))) {
                return fail(State::Malformed);
            }
        }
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

// Skips the empty lines before the request line, as a client may send one after a body that it ended with a line
// end of its own (RFC 9112 2.2). True once the request line has begun.
bool RequestFramer::findStart(std::string_view bytes) {
    while (bytes.substr(frame_.start, kLineEnd.size()) == kLineEnd) {
        frame_.start += kLineEnd.size();
    }
    const std::string_view rest = bytes.substr(frame_.start);
    started_ = !rest.empty() && rest != kLineEnd.substr(0, 1);
    return started_;
}

// The head's lines after the request line; a line without a colon is left for the parser that follows.
RequestFrame RequestFramer::readHead(std::string_view head) {
    bool hasLength = false;
    body_ = Body::Length;
    std::size_t lineAt = head.find(kLineEnd, frame_.start);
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
