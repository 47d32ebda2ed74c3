#include "http/Connection.h"

#include <array>
#include <string_view>

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/status.hpp>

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
    : socket_(std::move(socket)), server_(server), opened_(Clock::now()), timer_(socket_.get_executor()) {}

void Connection::start() {
    error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    socket_.non_blocking(true, ignored);
    parser_.emplace();
    parser_->header_limit(kMaxHeadBytes);
    parser_->body_limit(kMaxBodyBytes);
    watch(opened_ + kArrival);
    read();
}

void Connection::read() {
    socket_.async_read_some(received_.prepare(kReadChunk),
                            [self = shared_from_this()](const error_code& error, std::size_t count) {
                                if (self->stage_ == Stage::Ended) {
                                    return;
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
    if (!parser_->is_header_done() && hasBareLineFeed()) {
        return refuse(kBadRequest);
    }
    while (received_.size() > 0 && !parser_->is_done()) {
        error_code error;
        const std::size_t used = parser_->put(received_.data(), error);
        received_.consume(used);
        if (error == http::error::need_more) {
            break;
        }
        if (error) {
            return refuse(refusalOf(error));
        }
        if (parser_->is_header_done() && !headTaken_) {
            headTaken_ = true;
            if (std::optional<HttpAnswer> early = server_.headCame(*this, parser_->get())) {
                return answer(std::move(*early));
            }
            if (!parser_->is_done() && boost::beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
                error_code ignored;
                socket_.send(asio::buffer(kContinue), 0, ignored);
            }
        }
    }
    if (parser_->is_done()) {
        stage_ = Stage::Answering;
        due_ = Clock::time_point::max();
        return server_.requestCame(*this, parser_->release());
    }
    if (!parser_->is_header_done() && skipped_ + received_.size() >= kMaxHeadBytes) {
        return refuse(kHeadTooLarge);
    }
    read();
}

// A server should take the empty lines that may come before a request line; they count against the head's bound.
Connection::Skipped Connection::skipEmptyLines() {
    while (!parser_->got_some() && received_.size() > 0) {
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
    if (parser_->chunked()) {
        return kMaxBodyBytes;
    }
    return parser_->content_length().value_or(0);
}

// The parser looks at a head only once it has ended, which one that ends its lines with a line feed alone never does.
bool Connection::hasBareLineFeed() {
    const std::string_view head(static_cast<const char*>(received_.data().data()), received_.size());
    for (; scannedTo_ < head.size(); ++scannedTo_) {
        if (head[scannedTo_] == '\n' && (scannedTo_ == 0 || head[scannedTo_ - 1] != '\r')) {
            return true;
        }
    }
    return false;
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

// Says that nothing more comes, and reads until the client hangs up.
void Connection::linger() {
    stage_ = Stage::Answered;
    answered_ = Clock::now();
    body_.reset();
    error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    watch(Clock::now() + kLinger);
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
                                if (error) {
                                    return self->end();
                                }
                                if (self->readAfter_ > kMostReadAfter) {
                                    return self->letGo();
                                }
                                self->drain();
                            });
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
    if (stage_ == Stage::Answering || stage_ == Stage::Answered) {
        return letGo();
    }
    const std::string timedOut = headOf({.status = kTimedOut}, 0);
    error_code ignored;
    socket_.send(asio::buffer(timedOut), 0, ignored);
    end();
}

}  // namespace server
