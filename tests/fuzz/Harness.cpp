/*
 * Starts the engine once without a window, then passes the fuzzer's bytes to run(), one input at a
 * time. A failed expectation throws, and as LLVMFuzzerTestOneInput is noexcept, the exception ends
 * the process, which the fuzzer records as a crash. Seeds are written only when the environment
 * names a folder for them.
 */
#include "fuzz/Harness.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "BuildSettings.h"
#include "backend/Headless.h"
#include "engine/core/Log.h"
#include "io/Files.h"
#include "support/TemporaryFolder.h"

namespace {

void writeSeeds(const std::string& folder) {
    int number = 0;
    for (const std::string& seed : fuzz::seeds()) {
        EXPECT_TRUE(io::replaceFile(folder + "/seed-" + std::to_string(++number), seed));
    }
}

}  // namespace

char fuzz::takeByte(std::string_view& input) {
    if (input.empty()) {
        return 0;
    }
    const char byte = input.front();
    input.remove_prefix(1);
    return byte;
}

std::string_view fuzz::takeLine(std::string_view& input) {
    const std::string_view line = input.substr(0, input.find('\n'));
    // The last line may lack its newline: for "ab" this removes 2, not 3, as going past the end is
    // undefined.
    input.remove_prefix(std::min(input.size(), line.size() + 1));
    return line;
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    GTEST_FLAG_SET(throw_on_failure, true);
    static const TemporaryFolder folder;
    backend::installHeadlessDevice(settings::kAssetDirectory, folder.path());
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    if (const char* corpus = std::getenv("ARVENDAL_FUZZ_CORPUS")) {
        writeSeeds(corpus);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) noexcept {
    fuzz::run({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
