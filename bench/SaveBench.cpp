/*
 * Times a save of one value against a bare write and rename, and separately the reading of one
 * value. Both benchmarks first fill a store of sixty keys in a temporary folder. The bare side
 * writes the bytes that readF() gave after the filling, the same ones each turn.
 */
#include <chrono>
#include <cstdio>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/device/Device.h"
#include "foundation/save/SaveData.h"
#include "support/TemporaryFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKeys = 60;

void fillStore(const TemporaryFolder& folder) {
    engine::device().writableDirectory = folder.path();
    saveData->createJSON();
    for (int key = 0; key < kKeys; ++key) {
        saveData->setKeyValue("SAVED_KEY_" + std::to_string(key), key * 1000);
    }
}

// A failed open gives -1, on which write() and close() fail as well, so the answer is false.
// close() stands first in the condition so that it runs even after a short write, and the rename
// happens only if both went well.
bool writeAndRename(const std::string& draft, const std::string& path, const std::string& bytes) {
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes);
    return close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
}

// The two take turns, so that a busy machine slows both alike. cost_vs_bare_write should be at most 2.
void saveAgainstBareWrite(benchmark::State& state) {
    const TemporaryFolder folder;
    fillStore(folder);
    const std::string bytes = readF();
    const std::string draft = folder.path() + "draft";
    const std::string path = folder.path() + "bare";
    std::chrono::duration<double> saving{};
    std::chrono::duration<double> bare{};
    int gold = 0;
    for ([[maybe_unused]] auto turn : state) {
        const auto start = Clock::now();
        // The number differs each turn, so the save cannot be skipped as a change to the same
        // value.
        saveData->setKeyValue("SAVED_KEY_0", ++gold);
        const auto saved = Clock::now();
        if (!writeAndRename(draft, path, bytes)) {
            state.SkipWithError("the bare write failed");
            return;
        }
        bare += Clock::now() - saved;
        saving += saved - start;
        // Only the save counts as the benchmark's time; the bare write shows up in the ratio
        // alone.
        state.SetIterationTime(std::chrono::duration<double>(saved - start).count());
    }
    state.counters["cost_vs_bare_write"] = saving / bare;
}

// Some screens read the store every frame.
void readOneSavedValue(benchmark::State& state) {
    const TemporaryFolder folder;
    fillStore(folder);
    for ([[maybe_unused]] auto turn : state) {
        benchmark::DoNotOptimize(saveData->getValue("SAVED_KEY_30", 0));
    }
}

BENCHMARK(saveAgainstBareWrite)->UseManualTime()->Iterations(5000);
BENCHMARK(readOneSavedValue);

}  // namespace
