#pragma once

#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "protocol/Service.h"

namespace server {

// The game server on HTTP. It serves on threads of its own from its construction to its destruction.
class GameServer final {
public:
    using Answer = std::function<Reply()>;
    using RequestFilter = std::function<Reply(const std::string& body, const Answer& answer)>;

    struct Options {
        std::string host = "127.0.0.1";
        // 0 picks a free one.
        int port = 0;
        // The folder of the pictures that the content names; the game's built assets unless given.
        std::string pictures;
        Service::Options service;
        // Stands around each batch's request, on a server thread: it may watch, stall, spoil the reply or give one of
        // its own. Destruction waits for it to return.
        RequestFilter requestFilter;
    };

    // Throws std::runtime_error, with a message for the server's keeper, when it cannot start.
    explicit GameServer(Options options);
    // Lets the requests under way finish, and closes the service if that has not been done.
    ~GameServer();

    // Takes no more requests, lets those under way finish, and closes the service: false when it has lost what it kept
    // in memory. Only destruction may follow.
    bool close();

    // Any thread may ask, until close().
    std::error_code keepInFile();

    int port() const;
    // The base address, such as "http://127.0.0.1:8080/".
    std::string url() const;

private:
    class Http;

    std::unique_ptr<Http> http_;
};

}  // namespace server
