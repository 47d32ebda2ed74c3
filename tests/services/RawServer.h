#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A loopback server that answers with whatever bytes a test gives it, so that it can misbehave in any way.
class RawServer final {
public:
    struct Request {
        std::string head;
        std::string body;

        std::string path() const;
    };

    // Gives all the bytes of the response, after which the server hangs up. It runs on the server's thread.
    using Script = std::function<std::string(const Request&)>;

    // Nothing listens there.
    static constexpr const char* kRefusingUrl = "http://127.0.0.1:1/";

    // A well-formed response. Each of the headers ends with its line break.
    static std::string response(const std::string& body, const std::string& headers = {},
                                const std::string& status = "200 OK");
    static std::string redirect(const std::string& url);

    RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;
    ~RawServer();

    // Without a scheme.
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url() const { return "http://" + host() + '/'; }

    void answerWith(Script script);
    // One after the other, and the last for ever.
    void answerWith(std::vector<std::string> responses);
    // While stalled it takes one request and leaves it unanswered.
    void setStalled(bool stalled);

    std::vector<Request> requests() const;
    [[nodiscard]] bool waitForRequests(std::size_t count);

private:
    void serve(int connection);

    int listener_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Script script_;
    bool stalled_ = false;
    std::vector<Request> requests_;

    std::thread thread_;
};
