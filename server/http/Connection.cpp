#include "http/Connection.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/status.hpp>
#include <sys/ioctl.h>

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using tcp = asio::ip::tcp;

constexpr std::size_t kReadChunk = 4096;

constexpr unsigned kBadRequest = 400;
constexpr unsigned kTimedOut = 408;
constexpr unsigned kTooLarge = 413;
constexpr unsigned kHeadTooLarge = 431;

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kEmptyLine = "\r\n";

unsigned refusalOf(const error_code& error) {
    if (error == http::error::header_limit) {
        return kHeadTooLarge;
    }
    return error == http::error::body_limit ? kTooLarge : kBadRequest;
}

// A request line as HTTP/1.1 has it: a method, a target and the version, one blank between each.
bool isRequestLine(std::string_view line) {
    constexpr std::string_view kTokenSigns = "!#$%&'*+-.^_`|~";
    const std::size_t methodEnd = line.find(' ');
    const std::size_t targetEnd = line.find(' ', methodEnd + 1);
    if (methodEnd == 0 || methodEnd == std::string_view::npos || targetEnd == std::string_view::npos ||
        targetEnd == methodEnd + 1) {
        return false;
    }
    const auto isToken = [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || kTokenSigns.find(c) != std::string_view::npos;
    };
    const auto isVisible = [](char c) { return c > ' ' && c < 0x7F; };
    const std::string_view version = line.substr(targetEnd + 1);
    return std::ranges::all_of(line.substr(0, methodEnd), isToken) &&
           std::ranges::all_of(line.substr(methodEnd + 1, targetEnd - methodEnd - 1), isVisible) &&
           (version == "HTTP/1.1" || version == "HTTP/1.0");
}

std::string headOf(const HttpAnswer& answer, std::size_t bodyLength) {
    const auto status = static_cast<http::status>(answer.status);
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + std::string(http::obsolete_reason(status));
    head += "\r\n";
    for (const auto& [name, value] : answer.fields) {
        head.append(name).append(": ").append(value).append("\r\n");
    }
    return head + "Content-Length: " + std::to_string(bodyLength) + "\r\nConnection: close\r\n\r\n";
}

}  // namespace

Connection::Connection(tcp::socket socket, Server& server)
    : socket_(std::move(socket)), server_(server), timer_(socket_.get_executor()) {
    parser_.header_limit(kMaxHeadBytes);
    parser_.body_limit(kMaxBodyBytes);
}

void Connection::start() {
    error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    socket_.non_blocking(true, ignored);
    watch(Clock::now() + kArrival);
    read();
}

void Connection::read() {
    socket_.async_read_some(received_.prepare(kReadChunk),
                            [self = shared_from_this()](const error_code& error, std::size_t count) {
                                if (self->stage_ == Stage::Ended) {
                                    return;
                                }
                                // A client may say that it sends no more and wait for its answer: that to a
                                // request cut short.
                                if (error == asio::error::eof && self->stage_ == Stage::Arriving) {
                                    return self->refuse(kBadRequest);
                                }
                                if (error) {
                                    return self->end();
                                }
                                self->received_.commit(count);
                                self->take();
                            });
}

// Gives the parser what has come, as far as it goes.
void Connection::take() {
    stage_ = Stage::Arriving;
    switch (skipEmptyLines()) {
        case Skipped::All:
            break;
        case Skipped::TooMany:
            return refuse(kHeadTooLarge);
        case Skipped::Unsure:
            return read();
    }
    if (!parser_.is_header_done()) {
        switch (scanHead()) {
            case Head::Whole:
                break;
            case Head::Malformed:
                return refuse(kBadRequest);
            case Head::Partial:
                return skipped_ + received_.size() >= kMaxHeadBytes ? refuse(kHeadTooLarge) : read();
        }
    }
    while (received_.size() > 0 && !parser_.is_done()) {
        error_code error;
        const std::size_t used = parser_.put(received_.data(), error);
        received_.consume(used);
        if (error == http::error::need_more) {
            break;
        }
        if (error) {
            return refuse(refusalOf(error));
        }
        if (parser_.is_header_done() && !headTaken_) {
            headTaken_ = true;
            if (std::optional<HttpAnswer> early = server_.headCame(*this, parser_.get())) {
                return answer(std::move(*early));
            }
            if (!parser_.is_done() && boost::beast::iequals(parser_.get()[http::field::expect], "100-continue")) {
                error_code ignored;
                socket_.send(asio::buffer(kContinue), 0, ignored);
            }
        }
    }
    if (parser_.is_done()) {
        stage_ = Stage::Answering;
        due_ = Clock::time_point::max();
        return server_.requestCame(*this, parser_.release());
    }
    read();
}

// A server should take the empty lines that may come before a request line; they count against the head's bound.
Connection::Skipped Connection::skipEmptyLines() {
    while (!parser_.got_some() && received_.size() > 0) {
        const std::string_view start(static_cast<const char*>(received_.data().data()),
                                     std::min(received_.size(), kEmptyLine.size()));
        if (!kEmptyLine.starts_with(start)) {
            break;
        }
        if (start.size() < kEmptyLine.size()) {
            return Skipped::Unsure;
        }
        received_.consume(kEmptyLine.size());
        skipped_ += kEmptyLine.size();
    }
    return skipped_ < kMaxHeadBytes ? Skipped::All : Skipped::TooMany;
}

bool Connection::isIdle() const {
    error_code error;
    return stage_ == Stage::Idle && socket_.available(error) == 0 && !error;
}

std::size_t Connection::bodyBound() const {
    if (parser_.chunked()) {
        return kMaxBodyBytes;
    }
    return parser_.content_length().value_or(0);
}

// The parser is given a head only once it has ended, so that it reads every head whole, however its bytes came. What
// can be told before, a request line that is not one or a line ended by a line feed alone, is refused at once.
Connection::Head Connection::scanHead() {
    constexpr std::string_view kEnd = "\r\n\r\n";
    // What lies past the head's bound is never looked at, so that a head too large is one however its bytes came.
    const std::string_view head(static_cast<const char*>(received_.data().data()),
                                std::min(received_.size(), kMaxHeadBytes - skipped_));
    for (; scannedTo_ < head.size(); ++scannedTo_) {
        if (head[scannedTo_] != '\n') {
            continue;
        }
        if (scannedTo_ == 0 || head[scannedTo_ - 1] != '\r') {
            return Head::Malformed;
        }
        if (head.find('\n') == scannedTo_ && !isRequestLine(head.substr(0, scannedTo_ - 1))) {
            return Head::Malformed;
        }
        if (scannedTo_ + 1 >= kEnd.size() && head.substr(scannedTo_ + 1 - kEnd.size(), kEnd.size()) == kEnd) {
            return Head::Whole;
        }
    }
    return Head::Partial;
}

void Connection::refuse(unsigned status) {
    answer({.status = status});
}

void Connection::answer(HttpAnswer answer) {
    if (stage_ == Stage::Ended) {
        return;
    }
    stage_ = Stage::Answering;
    head_ = headOf(answer, answer.body ? answer.body->size() : 0);
    body_ = answer.headOnly ? nullptr : std::move(answer.body);
    sent_ = 0;
    write();
}

// The client is given time for each part it reads, not for the whole.
void Connection::write() {
    const std::string_view body = body_ ? std::string_view(*body_) : std::string_view();
    if (sent_ == head_.size() + body.size()) {
        return linger();
    }
    watch(Clock::now() + kPatience);
    const std::size_t ofHead = std::min(sent_, head_.size());
    const std::array<asio::const_buffer, 2> unsent{asio::buffer(head_.data() + ofHead, head_.size() - ofHead),
                                                   asio::buffer(body.substr(sent_ - ofHead))};
    socket_.async_write_some(unsent, [self = shared_from_this()](const error_code& error, std::size_t count) {
        if (self->stage_ == Stage::Ended) {
            return;
        }
        if (error) {
            return self->end();
        }
        self->sent_ += count;
        self->write();
    });
}

// Says that nothing more comes, and reads until the client hangs up. The kernel may still hold much of the answer to
// send, which the client is given time to read as it was while the answer was written.
void Connection::linger() {
    stage_ = Stage::Answered;
    answered_ = Clock::now();
    body_.reset();
    error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    unsent_ = unsent();
    progressed_ = answered_;
    settle();
    drain();
}

void Connection::drain() {
    received_.consume(received_.size());
    socket_.async_read_some(received_.prepare(kReadChunk),
                            [self = shared_from_this()](const error_code& error, std::size_t count) {
                                if (self->stage_ == Stage::Ended) {
                                    return;
                                }
                                self->readAfter_ += count;
                                if (error == asio::error::eof && self->unsent() > 0) {
                                    self->hungUp_ = true;
                                    return;
                                }
                                if (error) {
                                    return self->end();
                                }
                                if (self->readAfter_ > kMostReadAfter) {
                                    return self->letGo();
                                }
                                self->drain();
                            });
}

// Looks again at what the kernel has not yet seen the client take: a client that takes none of it for a while is let
// go, and one that has taken it all has a little while more to hang up.
void Connection::settle() {
    constexpr auto kLookAgain = std::chrono::seconds(1);
    const Clock::time_point now = Clock::now();
    const std::size_t left = unsent();
    if (left < unsent_) {
        unsent_ = left;
        progressed_ = now;
    }
    if (left > 0) {
        return now - progressed_ >= kPatience ? letGo() : watch(std::min(now + kLookAgain, progressed_ + kPatience));
    }
    if (hungUp_ || now - progressed_ >= kLinger) {
        return end();
    }
    watch(progressed_ + kLinger);
}

// The bytes written that the client has not yet acknowledged.
std::size_t Connection::unsent() {
    int count = 0;
    return ::ioctl(socket_.native_handle(), TIOCOUTQ, &count) == 0 ? static_cast<std::size_t>(count) : 0;
}

void Connection::letGo() {
    error_code ignored;
    socket_.set_option(asio::socket_base::linger(true, 0), ignored);
    end();
}

// Nothing of the connection is touched after its server has heard, which may let it go.
void Connection::end() {
    if (stage_ == Stage::Ended) {
        return;
    }
    stage_ = Stage::Ended;
    error_code ignored;
    timer_.cancel();
    socket_.close(ignored);
    server_.ended(*this);
}

// One timer for every deadline: it wakes at the earliest, and looks again whether the deadline has moved on.
void Connection::watch(Clock::time_point due) {
    due_ = due;
    if (timerSet_ && timer_.expiry() <= due) {
        return;
    }
    timerSet_ = true;
    timer_.expires_at(due);
    timer_.async_wait([self = shared_from_this()](const error_code& error) {
        if (error == asio::error::operation_aborted || self->stage_ == Stage::Ended) {
            return;
        }
        self->timerSet_ = false;
        if (Clock::now() < self->due_) {
            return self->watch(self->due_);
        }
        self->overdue();
    });
}

void Connection::overdue() {
    if (stage_ == Stage::Answered) {
        return settle();
    }
    if (stage_ == Stage::Answering) {
        return letGo();
    }
    const std::string timedOut = headOf({.status = kTimedOut}, 0);
    error_code ignored;
    socket_.send(asio::buffer(timedOut), 0, ignored);
    end();
}

}  // namespace server
