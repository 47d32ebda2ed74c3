#include <benchmark/benchmark.h>

#include "Table.h"
#include "base/OpenSsl.h"
#include "foundation/cipher/Des.h"

namespace {

constexpr std::string_view kKey = "ARVENDAL";
// Enough calls between two readings of the clock to hide what a reading costs.
constexpr int kCallsPerTurn = 100;

template <typename Cipher>
Seconds timeOfCalls(Cipher cipher, const std::string& text) {
    const auto start = Clock::now();
    for (int call = 0; call < kCallsPerTurn; ++call) {
        benchmark::DoNotOptimize(cipher(kKey, text));
    }
    return Clock::now() - start;
}

// The two take turns, so that a busy machine slows both alike. Each call includes the key schedule, as in the game.
void desAgainstOpenSsl(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    Seconds ours{};
    Seconds theirs{};
    for ([[maybe_unused]] auto turn : state) {
        const auto elapsed = timeOfCalls(desEncryption, text);
        state.SetIterationTime(elapsed.count() / kCallsPerTurn);
        ours += elapsed;
        theirs += timeOfCalls(openSslEncryption, text);
    }
    const auto calls = static_cast<double>(state.iterations() * kCallsPerTurn);
    table::against("Cipher, " + std::to_string(text.size()) + " bytes", ours / calls, "OpenSSL", theirs / calls, 2);
}

// A save key, and a large reply.
BENCHMARK(desAgainstOpenSsl)->Arg(16)->Arg(4096)->UseManualTime()->Iterations(200);

}  // namespace
