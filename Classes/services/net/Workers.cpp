#include "services/net/Workers.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "services/net/HttpClient.h"

namespace workers {
namespace {

// Only a worker that is stuck in a Java VM on its way out needs more than a few hundredths of this.
constexpr std::chrono::seconds kStopPatience{2};

struct Crew {
    // Exit handlers run in reverse order, so ours has to be registered after the HTTP library's.
    Crew() {
        HttpClient::initialiseLibrary();
        std::atexit(stop);
    }

    std::mutex mutex;
    std::condition_variable left;
    int working = 0;
    std::atomic<bool> stopping = false;
};

Crew& crew() {
    static engine::Immortal<Crew> instance;
    return *instance;
}

// Counts a worker for as long as it lives.
class Shift final {
public:
    Shift() = default;
    Shift(const Shift&) = delete;
    Shift& operator=(const Shift&) = delete;
    ~Shift() {
        const std::scoped_lock lock(crew().mutex);
        --crew().working;
        crew().left.notify_all();
    }
};

void run(std::function<void()>&& work) {
    // The thread's first local is its last to go, so the worker counts until it has left the Java VM too.
    thread_local const Shift shift;
    std::exchange(work, {})();
}

}  // namespace

bool start(std::function<void()> work) {
    const std::scoped_lock lock(crew().mutex);
    if (crew().stopping) {
        return false;
    }
    try {
        std::thread(run, std::move(work)).detach();
    } catch (const std::system_error& error) {
        engine::logError("thread create error : " + error.code().message());
        return false;
    }
    ++crew().working;
    return true;
}

bool waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(crew().mutex);
    return crew().left.wait_for(lock, timeout, [] { return crew().working == 0; });
}

void stop() {
    if (!crew().stopping.exchange(true)) {
        waitUntilIdle(kStopPatience);
    }
}

bool areStopping() {
    return crew().stopping;
}

}  // namespace workers
