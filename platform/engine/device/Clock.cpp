/*
 * Reads the system's wall clock in whole seconds and its monotonic clock in microseconds, dropping
 * any finer fraction.
 */
#include "engine/device/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

std::int64_t SystemClock::wallSeconds() const {
    return std::time(nullptr);
}

std::int64_t SystemClock::steadyMicroseconds() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
