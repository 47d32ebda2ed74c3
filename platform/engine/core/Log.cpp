#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct Log {
    std::mutex mutex;
    LogSink sink;
    bool verbose = std::getenv("ARVENDAL_VERBOSE") != nullptr;
};

Log& state() {
    static Immortal<Log> instance;
    return *instance;
}

void write(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(state().mutex);
    if (state().sink) {
        state().sink(level, line);
    } else if (level == LogLevel::Error || state().verbose) {
        // Beside the lines of the host, the Java machine and the server, each says whose it is.
        std::fprintf(stderr, "arvendal: %.*s\n", static_cast<int>(line.size()), line.data());
    }
}

}  // namespace

void log(std::string_view line) {
    write(LogLevel::Diagnostic, line);
}

void logError(std::string_view line) {
    write(LogLevel::Error, line);
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(state().mutex);
    state().sink = std::move(sink);
}

}  // namespace engine
