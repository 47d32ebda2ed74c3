#pragma once

#include <chrono>
#include <ctime>

#include <sys/types.h>

// What the probe writes to its process's output for each picture.
struct ShownFrame {
    pid_t process = 0;
    pid_t thread = 0;
    std::chrono::steady_clock::time_point shown;
    // The processor time that the thread had used, on either side of presenting.
    std::chrono::nanoseconds threadTimeBefore{};
    std::chrono::nanoseconds threadTimeAfter{};
};

inline std::chrono::nanoseconds timeOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}
