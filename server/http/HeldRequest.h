#pragma once

#include <memory>
#include <string>

#include <httplib.h>

#include "http/Closing.h"
#include "io/Descriptor.h"

namespace server {

// A request that has arrived whole, read from memory, with its connection to answer on. The answer is kept, not
// sent, so that whoever sends it need never wait for the client.
class HeldRequest final : public httplib::Stream {
public:
    HeldRequest(io::Descriptor connection, std::string request)
        : connection_(std::move(connection)), request_(std::move(request)) {}

    bool is_readable() const override { return read_ < request_.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return connection_.get(); }

    // The answer's body will be written from this file's bytes, which it then shares instead of copying them.
    void lend(std::shared_ptr<const std::string> file) { lent_ = std::move(file); }

    // Once the answer is written, for whatever sends it and ends the connection.
    io::Descriptor takeConnection() { return std::move(connection_); }
    Unsent takeAnswer() { return std::move(answer_); }

private:
    io::Descriptor connection_;
    const std::string request_;
    std::size_t read_ = 0;
    std::shared_ptr<const std::string> lent_;
    Unsent answer_;
};

}  // namespace server
