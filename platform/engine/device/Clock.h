#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since 1970, as the player has set them.
    virtual std::int64_t wallSeconds() const = 0;
    // Never jumps; only differences mean anything.
    virtual std::int64_t steadyMicroseconds() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t wallSeconds() const override;
    std::int64_t steadyMicroseconds() const override;
};

}  // namespace engine
