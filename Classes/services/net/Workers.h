#pragma once

#include <chrono>
#include <functional>

// The threads that transfer. Each is detached and nothing waits for its result, but none may still be inside the HTTP
// library when the process takes its libraries down.
namespace workers {

// False once the workers have been stopped, or when the system refuses the thread, which is logged.
bool start(std::function<void()> work);

// Blocks until every worker has ended, and answers whether they did in time. Not for use inside a frame.
bool waitUntilIdle(std::chrono::milliseconds timeout);

// Breaks off every transfer, gives the workers a moment to end and refuses new ones. Runs by itself at exit,
// but a Java host calls it earlier, while its VM still lets threads detach.
void stop();
bool areStopping();

}  // namespace workers
