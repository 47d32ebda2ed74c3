#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <httplib.h>

#include "io/Descriptor.h"

namespace server {

// A request that has arrived whole, read from memory, with its connection to write the answer on.
class HeldRequest final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    // Writing the answer may take this long, from its first byte on; a client that reads nothing gets no more time.
    static constexpr auto kAnswerDeadline = std::chrono::seconds(10);

    HeldRequest(io::Descriptor connection, std::string request)
        : connection_(std::move(connection)), request_(std::move(request)) {}

    bool is_readable() const override { return read_ < request_.size(); }
    bool is_writable() const override { return !failed_; }
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return connection_.get(); }

    // Once the answer is written, for whatever ends the connection.
    io::Descriptor takeConnection() { return std::move(connection_); }

private:
    io::Descriptor connection_;
    const std::string request_;
    std::size_t read_ = 0;
    std::optional<Clock::time_point> deadline_;
    bool failed_ = false;
};

}  // namespace server
