#include <chrono>

#include <benchmark/benchmark.h>

#include "base/OpenSsl.h"
#include "foundation/cipher/Des.h"

namespace {

constexpr std::string_view kKey = "ARVENDAL";
// Enough calls between two readings of the clock to hide what a reading costs.
constexpr int kCallsPerTurn = 100;

template <typename Cipher>
std::chrono::duration<double> timeOf(Cipher cipher, const std::string& text) {
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < kCallsPerTurn; ++call) {
        benchmark::DoNotOptimize(cipher(kKey, text));
    }
    return std::chrono::steady_clock::now() - start;
}

// The two take turns, so that a busy machine slows both alike. Each call includes the key schedule, as in the game.
// speed_vs_openssl should be at least 0.5.
void desAgainstOpenSsl(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    std::chrono::duration<double> ours{};
    std::chrono::duration<double> theirs{};
    for ([[maybe_unused]] auto turn : state) {
        const auto elapsed = timeOf(desEncryption, text);
        state.SetIterationTime(elapsed.count() / kCallsPerTurn);
        ours += elapsed;
        theirs += timeOf(openSslEncryption, text);
    }
    state.counters["speed_vs_openssl"] = theirs / ours;
}

// A save key, and a large reply.
BENCHMARK(desAgainstOpenSsl)->Arg(16)->Arg(4096)->UseManualTime()->Iterations(200);

}  // namespace
