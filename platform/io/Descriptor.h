#pragma once

#include <utility>

#include <unistd.h>

namespace io {

// Owns a file descriptor, of a file or a socket, and closes it.
class Descriptor final {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
            number_ = std::exchange(other.number_, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    bool isOpen() const { return number_ >= 0; }
    int get() const { return number_; }

    // Leaves the descriptor open, and answers it.
    int release() { return std::exchange(number_, -1); }

    // Some file systems report a full disk only here.
    bool close() { return isOpen() && ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_ = -1;
};

}  // namespace io
