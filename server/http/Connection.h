#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

namespace server {

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;

// What the server says to one request. The body may be shared with other answers that are sending it.
struct HttpAnswer {
    unsigned status = 200;
    // Each name with its value, in the order they are written.
    std::vector<std::pair<std::string, std::string>> fields;
    std::shared_ptr<const std::string> body;
    // An answer to HEAD states its body's length, and leaves the body out.
    bool headOnly = false;
};

// One client's connection, for one request and its answer, on the server's one thread of connections. The request
// must come whole within its time and its bounds; the answer goes as fast as the client reads it, and a client that
// reads nothing of it for a while is let go. The connection then ends without losing the end of the answer.
class Connection final : public std::enable_shared_from_this<Connection> {
public:
    using Clock = std::chrono::steady_clock;

    enum class Stage : std::uint8_t {
        // Nothing of a request has come.
        Idle,
        Arriving,
        // Its request is whole, or has been refused, and is being answered.
        Answering,
        // Its answer has been written, and it waits for the client to hang up.
        Answered,
        Ended,
    };

    // The server that the connection serves.
    class Server {
    public:
        // The head has come: an answer to send at once, or nothing to let the body come.
        virtual std::optional<HttpAnswer> headCame(Connection& connection, const HttpRequest& head) = 0;
        // The request is whole. The server gives its answer later.
        virtual void requestCame(Connection& connection, HttpRequest request) = 0;
        // The connection has ended, and what it held for its request goes.
        virtual void ended(Connection& connection) = 0;

    protected:
        ~Server() = default;
    };

    static constexpr std::size_t kMaxHeadBytes = 16384;
    static constexpr std::size_t kMaxBodyBytes = 65536;
    // A request may take this long to come whole.
    static constexpr auto kArrival = std::chrono::seconds(10);
    // A client that reads nothing of its answer for this long is let go.
    static constexpr auto kPatience = std::chrono::seconds(10);
    // Once its answer is written, a client has this long to hang up, and is read meanwhile, but only so much, twice the
    // largest body: a connection closed with input unread would be reset, and the end of its answer lost.
    static constexpr auto kLinger = std::chrono::seconds(2);
    static constexpr std::size_t kMostReadAfter = 2 * kMaxBodyBytes;

    Connection(boost::asio::ip::tcp::socket socket, Server& server);

    void start();
    // Sends the answer, then ends the connection.
    void answer(HttpAnswer answer);
    // Ends the connection at once, and throws away what it has not sent.
    void letGo();

    Stage stage() const { return stage_; }
    // Once answered: when its answer was written.
    Clock::time_point answered() const { return answered_; }
    // Nothing of a request has come, nor is waiting to be read.
    bool isIdle() const;
    // Once the head has come: the most that its body may be, as its head states it.
    std::size_t bodyBound() const;

    // What the server counts against what all requests may hold, until the connection ends, and where it keeps the
    // connection.
    std::size_t heldBytes = 0;
    std::list<std::shared_ptr<Connection>>::iterator place;

private:
    enum class Skipped : std::uint8_t { All, TooMany, Unsure };
    enum class Head : std::uint8_t { Whole, Partial, Malformed };

    void read();
    void take();
    Skipped skipEmptyLines();
    Head scanHead();
    void refuse(unsigned status);
    void write();
    void linger();
    void drain();
    void settle();
    std::size_t unsent();
    void end();
    void watch(Clock::time_point due);
    void overdue();

    boost::asio::ip::tcp::socket socket_;
    Server& server_;
    Clock::time_point answered_;
    Stage stage_ = Stage::Idle;
    boost::asio::steady_timer timer_;
    bool timerSet_ = false;
    Clock::time_point due_;

    boost::beast::flat_buffer received_;
    std::size_t skipped_ = 0;
    std::size_t scannedTo_ = 0;
    boost::beast::http::request_parser<boost::beast::http::string_body> parser_;
    bool headTaken_ = false;

    std::string head_;
    std::shared_ptr<const std::string> body_;
    std::size_t sent_ = 0;
    std::size_t readAfter_ = 0;
    std::size_t unsent_ = 0;
    Clock::time_point progressed_;
    bool hungUp_ = false;
};

}  // namespace server
