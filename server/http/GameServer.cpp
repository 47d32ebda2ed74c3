#include "http/GameServer.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <iostream>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <malloc.h>
#include <sys/resource.h>

#include "BuildSettings.h"
#include "http/Connection.h"
#include "http/Pictures.h"
#include "http/Workers.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// The connections held at a time: half of the descriptors, and far more than the players of one server keep open at
// once. The rest of the descriptors serve the database, and connections taken before another has gone.
constexpr std::size_t kFewestConnections = 16;
constexpr std::size_t kMostConnections = 1024;
// What may wait for a worker: a quarter of the descriptors.
constexpr std::size_t kFewestWaiting = 16;
constexpr std::size_t kMostWaiting = 1024;
// The bodies of the batches arriving and waiting, each counted as what its head says it will be: more than the workers
// answer in the time that the game waits. Bodies larger than any the game sends may take only part of it, so that
// clients that send such bodies slowly leave room for the players.
constexpr std::size_t kMostHeldBytes = 16 << 20;
constexpr std::size_t kMostHeldInLargeBodies = 12 << 20;
constexpr std::size_t kLargeBodyBytes = 4096;
// Once that has held this much and is empty again, the heap gives back what it no longer uses.
constexpr std::size_t kTrimAfterBytes = 4 << 20;
// Nor does it keep what as many connections took.
constexpr std::size_t kTrimAfterConnections = 256;

// When descriptors run out, the backlog waits this long before the next try.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
// While the rankings are kept in memory, the server tries this often to put them back in their file, so that they are
// on the disk soon after it has room again, whether or not anyone asks anything.
constexpr auto kReturnToFile = std::chrono::seconds(2);
// Once the server is closing, what is answered already has this long to be sent.
constexpr auto kLastSending = std::chrono::seconds(2);

constexpr unsigned kOk = 200;
constexpr unsigned kNotFound = 404;
constexpr unsigned kBusy = 503;

// The share of this process's descriptors that one part of the server may hold: the limit divided by `parts`, and
// from `fewest` to `most`.
std::size_t shareOfDescriptors(std::size_t parts, std::size_t fewest, std::size_t most) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return most;
    }
    return std::clamp<std::size_t>(limit.rlim_cur / parts, fewest, most);
}

// As many as the machine has cores but one, and no fewer than eight.
unsigned workerCount() {
    constexpr unsigned kFewest = 8;
    const unsigned cores = std::thread::hardware_concurrency();
    return std::max(kFewest, cores > 0 ? cores - 1 : 0);
}

std::string_view view(boost::beast::string_view text) {
    return {text.data(), text.size()};
}

// The path of a request's target, its escapes undone; nothing when one cannot be.
std::optional<std::string> pathOf(std::string_view target) {
    constexpr int kHex = 16;
    const std::string_view path = target.substr(0, target.find('?'));
    std::string decoded;
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (path[at] != '%') {
            decoded += path[at];
            continue;
        }
        unsigned value = 0;
        const char* digits = path.data() + at + 1;
        if (at + 2 >= path.size() || std::from_chars(digits, digits + 2, value, kHex).ptr != digits + 2) {
            return std::nullopt;
        }
        decoded += static_cast<char>(value);
        at += 2;
    }
    return decoded;
}

// Told to come again, which holds nothing.
HttpAnswer busy() {
    return {.status = kBusy, .fields = {{"Retry-After", "1"}}};
}

}  // namespace

class GameServer::Http final : private Connection::Server {
public:
    explicit Http(GameServer::Options options)
        : service_(std::move(options.service)),
          host_(std::move(options.host)),
          pictures_(options.pictures.empty() ? settings::kAssetDirectory : std::move(options.pictures)),
          requestFilter_(std::move(options.requestFilter)) {
        listen(options.port);
        accept();
        returnToFileLater();
        thread_ = std::thread([this] { io_.run(); });
    }

    // What cannot be closed as the server goes is said, as the program says why it cannot start.
    ~Http() {
        try {
            close();
        } catch (const std::exception& error) {
            std::cerr << "arvendal-server: " << error.what() << '\n';
        }
    }

    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    bool close() {
        if (thread_.joinable()) {
            stop();
        }
        if (!serviceClosed_) {
            serviceClosed_ = true;
            keptAll_ = service_.close();
        }
        return keptAll_;
    }

    std::error_code keepInFile() { return service_.keepInFile(); }

    int port() const { return port_; }

    std::string authority() const {
        const bool isIpv6 = host_.find(':') != std::string::npos;
        return (isIpv6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_);
    }

private:
    void listen(int port) {
        const auto refuse = [&](const std::string& reason) {
            return std::runtime_error("cannot listen on " + host_ + " port " + std::to_string(port) + ": " + reason);
        };
        error_code error;
        tcp::resolver resolver(io_);
        const auto found = resolver.resolve(host_, std::to_string(port), tcp::resolver::passive, error);
        if (error || found.empty()) {
            throw refuse("the address is not available");
        }
        const tcp::endpoint endpoint = *found.begin();
        acceptor_.open(endpoint.protocol());
        // A server that has just ended leaves its port waiting a while, which a new one need not.
        acceptor_.set_option(tcp::acceptor::reuse_address(true));
        acceptor_.bind(endpoint, error);
        if (error) {
            throw refuse(error == asio::error::address_in_use ? "the port is in use" : "the address is not available");
        }
        // A list of friends asks for many pictures at once.
        acceptor_.listen(asio::socket_base::max_listen_connections);
        port_ = acceptor_.local_endpoint().port();
    }

    void accept() {
        acceptor_.async_accept([this](const error_code& error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) {
                return;
            }
            if (error) {
                // Most likely the descriptors have run out; otherwise the connection was lost before it was taken.
                pause_.expires_after(kAcceptPause);
                pause_.async_wait([this](const error_code& waited) {
                    if (!waited) {
                        accept();
                    }
                });
                return;
            }
            admit(std::make_shared<Connection>(std::move(socket), static_cast<Connection::Server&>(*this)));
            accept();
        });
    }

    // On a worker, as a request would, and one at a time.
    void returnToFileLater() {
        returning_.expires_after(kReturnToFile);
        returning_.async_wait([this](const error_code& error) {
            if (error || closing_) {
                return;
            }
            if (!returningToFile_.exchange(true) && !workers_.give([this] {
                    service_.returnToFile();
                    returningToFile_ = false;
                })) {
                returningToFile_ = false;
            }
            returnToFileLater();
        });
    }

    // Beyond the most that may be held, the connection that has sent nothing for longest goes, so that one whose
    // request has begun is answered, or else the one that has had its answer longest; when every other one is under
    // way, the newcomer goes.
    void admit(const std::shared_ptr<Connection>& connection) {
        connection->place = connections_.insert(connections_.end(), connection);
        connection->start();
        mostConnections_ = std::max(mostConnections_, connections_.size());
        if (connections_.size() <= maxConnections_) {
            return;
        }
        auto going = std::ranges::find_if(connections_, [](const auto& held) { return held->isIdle(); });
        if (going == connections_.end() || *going == connection) {
            going = connections_.end();
            for (auto held = connections_.begin(); held != connections_.end(); ++held) {
                const bool answered = (*held)->stage() == Connection::Stage::Answered;
                if (answered && (going == connections_.end() || (*held)->answered() < (*going)->answered())) {
                    going = held;
                }
            }
        }
        (going == connections_.end() ? connection : *going)->letGo();
    }

    // Takes no more connections, lets the workers finish, gives what they answered a while to go, then ends.
    void stop() {
        asio::post(io_, [this] {
            closing_ = true;
            error_code ignored;
            acceptor_.close(ignored);
            pause_.cancel();
            returning_.cancel();
        });
        workers_.stop();
        const Clock::time_point until = Clock::now() + kLastSending;
        while (underWay_ > 0 && Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        asio::post(io_, [this] {
            while (!connections_.empty()) {
                connections_.front()->letGo();
            }
        });
        thread_.join();
    }

    std::optional<HttpAnswer> headCame(Connection& connection, const HttpRequest& head) override {
        const bool isBatch = head.method() == http::verb::post &&
                             view(head.target()) == std::string("/command/4/") + settings::kServerAppId &&
                             !view(head[http::field::content_type]).starts_with("multipart/form-data");
        if (!isBatch) {
            return answerOther(head);
        }
        const std::size_t length = connection.bodyBound();
        if (closing_ || !hold(length)) {
            return busy();
        }
        connection.heldBytes = length;
        return std::nullopt;
    }

    // Anything but a batch is answered at once, before any body it may have.
    std::optional<HttpAnswer> answerOther(const HttpRequest& head) const {
        // No part of a picture is ever asked for, and a server may always answer with the whole.
        HttpAnswer answer{.status = kNotFound, .fields = {{"Accept-Ranges", "none"}}};
        if (head.method() != http::verb::get && head.method() != http::verb::head) {
            return answer;
        }
        const std::optional<std::string> path = pathOf(view(head.target()));
        const std::optional<std::string> name = path ? pictureAt(*path, service_.content()) : std::nullopt;
        if (!name) {
            return answer;
        }
        if (auto file = pictureFiles_.read(pictures_ + "/" + *name)) {
            answer.status = kOk;
            answer.fields.emplace_back("Content-Type", mediaTypeOf(*name));
            answer.body = std::move(file);
            answer.headOnly = head.method() == http::verb::head;
        }
        return answer;
    }

    // A whole batch waits for a worker, or is told to come again when too many wait.
    void requestCame(Connection& connection, HttpRequest request) override {
        if (closing_ || waiting_ >= maxWaiting_) {
            return connection.answer(busy());
        }
        ++waiting_;
        ++underWay_;
        std::string pictureAddress = pictureAddressFor(request);
        const bool given = workers_.give([this, connection = connection.shared_from_this(),
                                          body = std::move(request.body()), pictureAddress]() mutable {
            --waiting_;
            const auto answer = [&] { return service_.answer(body, pictureAddress); };
            const Reply reply = requestFilter_ ? requestFilter_(body, answer) : answer();
            asio::post(io_, [this, connection, reply] {
                --underWay_;
                HttpAnswer sent{.status = static_cast<unsigned>(reply.status),
                                .fields = {{"Content-Type", "text/plain"}},
                                .body = std::make_shared<const std::string>(reply.body)};
                if (sent.status == kBusy) {
                    sent.fields.emplace_back("Retry-After", "1");
                }
                connection->answer(std::move(sent));
            });
        });
        // The workers have stopped as the server closes.
        if (!given) {
            --waiting_;
            --underWay_;
            connection.answer(busy());
        }
    }

    void ended(Connection& connection) override {
        release(connection.heldBytes);
        connection.heldBytes = 0;
        connections_.erase(connection.place);
        trimWhenQuiet();
    }

    // A server that listens on every interface cannot know the name by which a player reaches it.
    std::string pictureAddressFor(const HttpRequest& request) const {
        const std::string_view host = view(request[http::field::host]);
        return "http://" + (host.empty() ? authority() : std::string(host)) + std::string(kPicturePath);
    }

    bool hold(std::size_t bytes) {
        const bool large = bytes > kLargeBodyBytes;
        if (heldBytes_ + bytes > kMostHeldBytes || (large && heldInLargeBodies_ + bytes > kMostHeldInLargeBodies)) {
            return false;
        }
        heldBytes_ += bytes;
        heldInLargeBodies_ += large ? bytes : 0;
        mostHeldBytes_ = std::max(mostHeldBytes_, heldBytes_);
        return true;
    }

    void release(std::size_t bytes) {
        heldBytes_ -= bytes;
        heldInLargeBodies_ -= bytes > kLargeBodyBytes ? bytes : 0;
    }

    // Many requests held at once, or many connections, and all gone again: the heap gives back to the system what
    // it would otherwise keep for later.
    void trimWhenQuiet() {
        if (!connections_.empty()) {
            return;
        }
        if (mostConnections_ >= kTrimAfterConnections || mostHeldBytes_ >= kTrimAfterBytes) {
            mostConnections_ = 0;
            mostHeldBytes_ = 0;
            ::malloc_trim(0);
        }
    }

    Service service_;
    const std::string host_;
    const std::string pictures_;
    mutable PictureFiles pictureFiles_;
    const RequestFilter requestFilter_;
    int port_ = 0;
    bool serviceClosed_ = false;
    bool keptAll_ = true;

    // Used on the thread of connections alone.
    std::list<std::shared_ptr<Connection>> connections_;
    const std::size_t maxConnections_ = shareOfDescriptors(2, kFewestConnections, kMostConnections);
    std::size_t mostConnections_ = 0;
    std::size_t heldBytes_ = 0;
    std::size_t heldInLargeBodies_ = 0;
    std::size_t mostHeldBytes_ = 0;
    bool closing_ = false;

    const std::size_t maxWaiting_ = shareOfDescriptors(4, kFewestWaiting, kMostWaiting);
    std::atomic<std::size_t> waiting_ = 0;
    // Batches from the moment they wait for a worker until their answer is handed to the connection.
    std::atomic<std::size_t> underWay_ = 0;

    asio::io_context io_{1};
    tcp::acceptor acceptor_{io_};
    asio::steady_timer pause_{io_};
    asio::steady_timer returning_{io_};
    std::atomic<bool> returningToFile_ = false;
    Workers workers_{workerCount()};
    std::thread thread_;
};

GameServer::GameServer(Options options) : http_(std::make_unique<Http>(std::move(options))) {}

GameServer::~GameServer() = default;

bool GameServer::close() {
    return http_->close();
}

std::error_code GameServer::keepInFile() {
    return http_->keepInFile();
}

int GameServer::port() const {
    return http_->port();
}

std::string GameServer::url() const {
    return "http://" + http_->authority() + "/";
}

}  // namespace server
