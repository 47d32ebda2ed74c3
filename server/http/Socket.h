/*
 * Gives a descriptor a single owner: a move leaves -1, meaning none, in the source, so the
 * destructor closes it once.
 */
#pragma once

#include <utility>

#include <unistd.h>

namespace server {

// Owns a descriptor and closes it.
class Socket final {
public:
    Socket() = default;
    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        // The temporary leaves with the old descriptor and closes it; moving a socket onto itself
        // keeps its descriptor.
        Socket(std::move(other)).swap(*this);
        return *this;
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    int get() const { return descriptor_; }

private:
    void swap(Socket& other) noexcept { std::swap(descriptor_, other.descriptor_); }

    int descriptor_ = -1;
};

}  // namespace server
