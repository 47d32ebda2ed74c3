/*
 * Serves HTTP on a loopback port with whatever bytes a script returns, so a test can also send
 * broken responses or none. A single thread takes one connection at a time: it reads the request,
 * records it, wakes the tests that wait for it, holds it while the server is stalled, and then
 * sends the script's bytes and closes. One mutex guards the script, the stall flag and the
 * recorded requests, and one condition variable announces both new requests and changes of the
 * flag.
 */
#include "services/RawServer.h"

#include <array>
#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kLengthHeader = "Content-Length: ";

// Reads until the blank line and as many body bytes as the head announces. Without a length header
// the request counts as complete at once, and a connection that ends too early gives an empty
// request.
RawServer::Request readRequest(int connection) {
    std::string text;
    std::array<char, 4096> chunk{};
    for (ssize_t count = 0; (count = ::read(connection, chunk.data(), chunk.size())) > 0;) {
        text.append(chunk.data(), static_cast<std::size_t>(count));
        // The whole text is searched after each read, because the blank line or the body may be
        // split between two reads.
        if (const std::size_t end = text.find(kHeadEnd); end != std::string::npos) {
            RawServer::Request request{text.substr(0, end), text.substr(end + kHeadEnd.size())};
            const std::size_t length = request.head.find(kLengthHeader);
            if (length == std::string::npos ||
                request.body.size() >= std::stoul(request.head.substr(length + kLengthHeader.size()))) {
                return request;
            }
        }
    }
    return {};
}

}  // namespace

// Takes what stands between the first two spaces of the request line, as in "POST
// /command/4/arvendal HTTP/1.1".
std::string RawServer::Request::path() const {
    const std::size_t start = head.find(' ') + 1;
    return head.substr(start, head.find(' ', start) - start);
}

// Each extra header must bring its own line end, since the length header follows directly.
std::string RawServer::response(const std::string& body, const std::string& headers, const std::string& status) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body;
}

std::string RawServer::redirect(const std::string& url) {
    return response("", "Location: " + url + "\r\n", "307 Temporary Redirect");
}

RawServer::RawServer()
    : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), script_([](const Request&) { return ""; }) {
    // The port stays 0, so the system picks a free one, which getsockname then writes back into
    // the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(listener_, generic, size) != 0 || ::listen(listener_, SOMAXCONN) != 0 ||
        ::getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        // Ends when accept fails, which the destructor brings about by shutting the listener down.
        for (int connection = 0; (connection = ::accept(listener_, nullptr, nullptr)) >= 0;) {
            serve(connection);
            ::close(connection);
        }
    });
}

RawServer::~RawServer() {
    // Has to come first: a connection held by the stall would never finish, and the join would
    // wait for ever. The listener is closed only after the join, when the thread no longer uses
    // it.
    setStalled(false);
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
}

void RawServer::answerWith(Script script) {
    const std::scoped_lock lock(mutex_);
    script_ = std::move(script);
}

void RawServer::answerWith(std::vector<std::string> responses) {
    // The last response repeats: with two of them, the third request gets the second again. The
    // list must not be empty.
    answerWith([responses = std::move(responses), next = std::size_t{0}](const Request&) mutable {
        return responses[std::min(next++, responses.size() - 1)];
    });
}

void RawServer::setStalled(bool stalled) {
    const std::scoped_lock lock(mutex_);
    stalled_ = stalled;
    changed_.notify_all();
}

std::vector<RawServer::Request> RawServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

bool RawServer::waitForRequests(std::size_t count) {
    std::unique_lock lock(mutex_);
    // Counts all requests since the server started, so a caller who waits for new ones adds the
    // number that was there before.
    return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return requests_.size() >= count; });
}

void RawServer::serve(int connection) {
    const Request request = readRequest(connection);
    std::unique_lock lock(mutex_);
    // Recorded before the stall is waited out, so a test can see a request that has no answer yet.
    requests_.push_back(request);
    changed_.notify_all();
    changed_.wait(lock, [this] { return !stalled_; });
    // Runs under the lock because answerWith may replace the script from another thread. The
    // sending comes after the unlock, so a slow client does not hold up the tests.
    const std::string bytes = script_(request);
    lock.unlock();
    ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}
