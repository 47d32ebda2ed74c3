#pragma once

#include <chrono>
#include <optional>

namespace backend {

// Keeps frames on a steady beat. A frame that is a little late is made up for; a long lag is dropped.
class FramePacer final {
public:
    using Clock = std::chrono::steady_clock;

    // When the frame after the last one is due, given the time now.
    Clock::time_point nextDeadline(Clock::time_point now, Clock::duration interval) {
        const bool onBeat = deadline_ && now - *deadline_ <= kMostFramesBehind * interval;
        deadline_ = onBeat ? *deadline_ + interval : now;
        return *deadline_;
    }

private:
    static constexpr int kMostFramesBehind = 4;

    std::optional<Clock::time_point> deadline_;
};

}  // namespace backend
