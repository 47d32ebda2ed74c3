#include "http/GameServer.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include <httplib.h>
#include <malloc.h>
#include <sys/socket.h>

#include "BuildSettings.h"
#include "http/Closing.h"
#include "http/Descriptors.h"
#include "http/HeldRequest.h"
#include "http/Pictures.h"
#include "http/Reception.h"

namespace server {
namespace {

// The game's largest request, a score report, is about one kilobyte.
constexpr std::size_t kMaxBodyBytes = 65536;

// What may wait for a worker. Each waiting request holds a descriptor, so at most a quarter of them; and a 16 MB
// queue of the largest requests is more than the workers answer in the time that the game waits.
constexpr std::size_t kFewestWaiting = 16;
constexpr std::size_t kMostWaiting = 1024;
constexpr std::size_t kMostWaitingBytes = 16 << 20;
// Once the queue has held this much and is empty again, the heap gives back what it no longer uses.
constexpr std::size_t kTrimAfterBytes = 4 << 20;

constexpr std::string_view kBusy =
    "HTTP/1.1 503 Service Unavailable\r\nRetry-After: 1\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;

bool isBatch(const httplib::Request& request) {
    return request.method == "POST" && request.path == std::string("/command/4/") + settings::kServerAppId &&
           !request.is_multipart_form_data();
}

// A header line named Range in any case, with any blanks before its colon.
bool namesRange(std::string_view line) {
    constexpr std::string_view kName = "range";
    const auto lower = [](char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); };
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon < kName.size()) {
        return false;
    }
    const std::string_view rest = line.substr(kName.size(), colon - kName.size());
    return std::ranges::equal(line.substr(0, kName.size()), kName, {}, lower) &&
           rest.find_first_not_of(" \t") == std::string_view::npos;
}

// The library answers a Range header by itself, with as many parts as are asked for and each one a copy, so that a
// few kilobytes of request could ask for a hundred megabytes of answer. The game never asks for a part, and a server
// may always answer with the whole (RFC 9110 14.2), so the header is taken out before the library reads the request.
std::string withoutRanges(std::string request) {
    constexpr std::string_view kLineEnd = "\r\n";
    std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return request;
    }
    // Each header line is taken with the line end before it, so that the request line stays as it is.
    for (std::size_t lineAt = request.find(kLineEnd); lineAt < headEnd;) {
        const std::size_t lineEnd = request.find(kLineEnd, lineAt + kLineEnd.size());
        const std::string_view line =
            std::string_view(request).substr(lineAt + kLineEnd.size(), lineEnd - lineAt - kLineEnd.size());
        if (namesRange(line)) {
            request.erase(lineAt, lineEnd - lineAt);
            headEnd -= lineEnd - lineAt;
        } else {
            lineAt = lineEnd;
        }
    }
    return request;
}

// The request that this worker is answering, for the routes that lend it a file to answer with.
thread_local HeldRequest* answering = nullptr;

// The library's default would let a second server share the port, and each would get half of the requests.
void allowQuickRestart(socket_t socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

// The library's pool, which must be shut down, once, before it goes.
class Workers final : public httplib::ThreadPool {
public:
    Workers() : ThreadPool(CPPHTTPLIB_THREAD_POOL_COUNT) {}
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() override { shutdown(); }

    // Lets the work that is queued finish.
    void shutdown() override {
        if (!down_) {
            down_ = true;
            ThreadPool::shutdown();
        }
    }

private:
    bool down_ = false;
};

}  // namespace

class GameServer::Http final : private httplib::Server {
public:
    explicit Http(GameServer::Options options)
        : service_(std::move(options.service)),
          host_(std::move(options.host)),
          pictures_(options.pictures.empty() ? settings::kAssetDirectory : std::move(options.pictures)),
          requestFilter_(std::move(options.requestFilter)) {
        configure();
        open(options.port);
        const auto handOn = [this](io::Descriptor connection, std::string request) {
            enqueue(std::move(connection), std::move(request));
        };
        reception_ =
            std::make_unique<Reception>(listener_.get(), Reception::Options{.maxBodyBytes = kMaxBodyBytes}, handOn);
    }

    // The reception goes first, and the requests that have arrived are answered before the workers go.
    ~Http() override = default;

    bool close() {
        reception_.reset();
        workers_.shutdown();
        return service_.close();
    }

    int port() const { return port_; }

    std::string authority() const {
        const bool isIpv6 = host_.find(':') != std::string::npos;
        return (isIpv6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_);
    }

private:
    void configure() {
        set_socket_options(allowQuickRestart);
        set_payload_max_length(kMaxBodyBytes);
        set_pre_routing_handler([this](const auto& request, auto& response) { return route(request, response); });
        Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& reader) {
            serveBatch(request, response, reader);
        });
    }

    void open(int port) {
        errno = 0;
        port_ = port == 0 ? bind_to_any_port(host_) : port;
        if (port_ < 0 || (port != 0 && !bind_to_port(host_, port))) {
            const std::string reason = errno == EADDRINUSE ? "the port is in use" : "the address is not available";
            throw std::runtime_error("cannot listen on " + host_ + " port " + std::to_string(port) + ": " + reason);
        }
        // The connections are taken by the reception, not by the library. Its number stays with the library all the
        // same, which only closes it when it has listened itself, and otherwise takes itself for shutting down and
        // writes no body that a content provider gives.
        listener_ = io::Descriptor(svr_sock_.load());
        // The library queues only five, and a list of friends asks for more pictures than that at once.
        if (::listen(listener_.get(), SOMAXCONN) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot listen");
        }
    }

    // A request beyond what may wait is told at once to come again, and holds nothing.
    void enqueue(io::Descriptor connection, std::string request) {
        const std::size_t size = request.size();
        {
            const std::scoped_lock lock(waitingMutex_);
            if (waiting_ >= maxWaiting_ || waitingBytes_ + size > kMostWaitingBytes) {
                closing_.finish(std::move(connection), {.bytes = std::string(kBusy), .file = nullptr, .filePart = {}});
                return;
            }
            ++waiting_;
            waitingBytes_ += size;
            mostWaitingBytes_ = std::max(mostWaitingBytes_, waitingBytes_);
        }
        auto held = std::make_shared<HeldRequest>(std::move(connection), withoutRanges(std::move(request)));
        workers_.enqueue([this, held, size] {
            taken(size);
            answer(*held);
        });
    }

    // A request leaves the queue for a worker. A queue that has held much and is empty again gives its memory back to
    // the system, which the heap would otherwise keep for later.
    void taken(std::size_t size) {
        bool trim = false;
        {
            const std::scoped_lock lock(waitingMutex_);
            --waiting_;
            waitingBytes_ -= size;
            if (waiting_ == 0 && mostWaitingBytes_ >= kTrimAfterBytes) {
                mostWaitingBytes_ = 0;
                trim = true;
            }
        }
        if (trim) {
            ::malloc_trim(0);
        }
    }

    // One request to a connection: a worker is never left waiting for a client's next one, nor for one that reads
    // its answer slowly, which is sent on by the closing's thread.
    void answer(HeldRequest& request) {
        bool closed = false;
        answering = &request;
        process_request(request, true, closed, nullptr);
        answering = nullptr;
        closing_.finish(request.takeConnection(), request.takeAnswer());
    }

    // Anything but a batch is answered here, before the library would read a body of any length.
    HandlerResponse route(const httplib::Request& request, httplib::Response& response) const {
        if (isBatch(request)) {
            return HandlerResponse::Unhandled;
        }
        // The library leaves the body out of its answer to HEAD, and would tell it that parts may be asked for.
        if ((request.method != "GET" && request.method != "HEAD") || !servePicture(request.path, response)) {
            response.status = kNotFound;
        }
        response.set_header("Accept-Ranges", "none");
        return HandlerResponse::Handled;
    }

    // The answer shares the file's bytes with every other answer that is sending them.
    bool servePicture(const std::string& path, httplib::Response& response) const {
        const auto name = pictureAt(path, service_.content());
        std::shared_ptr<const std::string> file = name ? pictureFiles_.read(pictures_ + "/" + *name) : nullptr;
        if (!file) {
            return false;
        }
        if (file->empty()) {
            response.set_content("", mediaTypeOf(*name));
            return true;
        }
        answering->lend(file);
        response.set_content_provider(file->size(), mediaTypeOf(*name),
                                      [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          return sink.write(file->data() + offset, length);
                                      });
        return true;
    }

    void serveBatch(const httplib::Request& request, httplib::Response& response,
                    const httplib::ContentReader& reader) {
        // The library's own limit holds only for a body that states its length and is not compressed.
        std::string body;
        const bool complete = reader(
            [&](const char* bytes, std::size_t count) { return body.append(bytes, count).size() <= kMaxBodyBytes; });
        if (!complete) {
            response.status = body.size() > kMaxBodyBytes ? kTooLarge : response.status;
            return;
        }
        const auto answer = [&] { return service_.answer(body, pictureAddressFor(request)); };
        const Reply reply = requestFilter_ ? requestFilter_(body, answer) : answer();
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    }

    // A server that listens on every interface cannot know the name by which a player reaches it.
    std::string pictureAddressFor(const httplib::Request& request) const {
        const std::string host = request.has_header("Host") ? request.get_header_value("Host") : authority();
        return "http://" + host + std::string(kPicturePath);
    }

    Service service_;
    const std::string host_;
    const std::string pictures_;
    mutable PictureFiles pictureFiles_;
    const RequestFilter requestFilter_;
    int port_ = 0;
    io::Descriptor listener_;
    // Goes after the workers, which hand it every connection they have answered.
    Closing closing_;
    const std::size_t maxWaiting_ = shareOfDescriptors(4, kFewestWaiting, kMostWaiting);
    std::mutex waitingMutex_;
    std::size_t waiting_ = 0;
    std::size_t waitingBytes_ = 0;
    std::size_t mostWaitingBytes_ = 0;
    Workers workers_;
    std::unique_ptr<Reception> reception_;
};

GameServer::GameServer(Options options) : http_(std::make_unique<Http>(std::move(options))) {}

GameServer::~GameServer() = default;

bool GameServer::close() {
    return http_->close();
}

int GameServer::port() const {
    return http_->port();
}

std::string GameServer::url() const {
    return "http://" + http_->authority() + "/";
}

}  // namespace server
