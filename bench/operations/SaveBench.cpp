/*
 * Measures what a save through saveData costs beside a plain write of the same bytes, and what
 * reading one saved value costs. Both benchmarks fill a store of 60 keys in their own temporary
 * folder first, and report through the table helpers.
 */
#include <cstdio>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "Table.h"
#include "engine/device/Device.h"
#include "foundation/save/SaveData.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int kKeys = 60;

void fillStore(const TemporaryFolder& folder) {
    engine::device().writableDirectory = folder.path();
    saveData->createJSON();
    // Key 30, for one, holds 30,000, which the read below can tell from its default of 0.
    for (int key = 0; key < kKeys; ++key) {
        saveData->setKeyValue("SAVED_KEY_" + std::to_string(key), key * 1000);
    }
}

// As a save does, the draft and then the folder reach the disk.
bool writeAndRename(const std::string& draft, const std::string& path, const std::string& bytes) {
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    // A short write counts as a failure, and fsync runs only after a whole one.
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    // The close comes first in the condition, so it happens even when the write failed; the rename
    // needs both to have succeeded.
    if (close(file) != 0 || !written || std::rename(draft.c_str(), path.c_str()) != 0) {
        return false;
    }
    // The rename is an entry in the folder, which needs its own fsync. For "/t/bare" this opens
    // "/t/".
    const int folder = open(path.substr(0, path.rfind('/') + 1).c_str(), O_RDONLY | O_DIRECTORY);
    const bool synced = fsync(folder) == 0;
    return close(folder) == 0 && synced;
}

// The two take turns, so that a busy machine slows both alike.
void saveAgainstBareWrite(benchmark::State& state) {
    const TemporaryFolder folder;
    fillStore(folder);
    const std::string bytes = readF();
    const std::string draft = folder.path() + "draft";
    const std::string path = folder.path() + "bare";
    Seconds saving{};
    Seconds bare{};
    int gold = 0;
    for ([[maybe_unused]] auto turn : state) {
        const auto start = Clock::now();
        // Counting up from 1 gives each turn a value that differs from the stored one.
        saveData->setKeyValue("SAVED_KEY_0", ++gold);
        const auto saved = Clock::now();
        if (!writeAndRename(draft, path, bytes)) {
            state.SkipWithError("the bare write failed");
            return;
        }
        bare += Clock::now() - saved;
        saving += saved - start;
        // Only the save counts as the benchmark's time; the bare write shows up in the table
        // alone.
        state.SetIterationTime(Seconds(saved - start).count());
    }
    const auto saves = static_cast<double>(state.iterations());
    table::against("Save of 60 keys", saving / saves, "write, flush and rename", bare / saves, 2);
}

// Some screens read the store every frame.
void readOneSavedValue(benchmark::State& state) {
    const TemporaryFolder folder;
    fillStore(folder);
    const auto start = Clock::now();
    for ([[maybe_unused]] auto turn : state) {
        benchmark::DoNotOptimize(saveData->getValue("SAVED_KEY_30", 0));
    }
    table::note("Reading a saved value", table::text(Seconds(Clock::now() - start) / state.iterations()));
}

BENCHMARK(saveAgainstBareWrite)->UseManualTime()->Iterations(5000);
BENCHMARK(readOneSavedValue)->Iterations(100'000);

}  // namespace
