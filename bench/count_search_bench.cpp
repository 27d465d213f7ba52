// The count search beside the search it replaced, which tried every candidate
// count in turn; both beside the bare loop of the calls that one makes:
// ln(1 + r) once and one exponential per candidate.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/plain_count_search.h"
#include "bench/time_beside.h"
#include "engine/instalment/count_search.h"

namespace {

// 0.001 % per term and a payment of 1.
constexpr long double kLowestRate = 1e-5L;
// The present value settles below it after 690 879 candidates.
constexpr long double kUnreachedPrincipal = 10000000;
// Reached after 69 316 candidates.
constexpr long double kReachedPrincipal = 50000;

template <typename Search>
void TimeSearch(benchmark::State& state, Search search, long double A) {
    const std::int64_t candidates = SearchEveryCandidate(kLowestRate, 1, A).lastCandidate;
    state.counters["candidates"] = static_cast<double>(candidates);
    TimeBeside(
        state,
        [&] {
            const CountSearchResult result = search(kLowestRate, 1, A);
            benchmark::DoNotOptimize(result.lastCandidate);
        },
        1, candidates, kLowestRate);
}

void CountSearchEveryCandidate(benchmark::State& state, long double A) {
    TimeSearch(state, SearchEveryCandidate, A);
}
BENCHMARK_CAPTURE(CountSearchEveryCandidate, Settling, kUnreachedPrincipal)
    ->UseManualTime()
    ->Iterations(kFastBesideIterations)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountSearchEveryCandidate, Reached, kReachedPrincipal)
    ->UseManualTime()
    ->Iterations(kFastBesideIterations)
    ->Unit(benchmark::kMillisecond);

void CountSearchSkipping(benchmark::State& state, long double A) {
    TimeSearch(state, SearchCount, A);
}
BENCHMARK_CAPTURE(CountSearchSkipping, Settling, kUnreachedPrincipal)
    ->UseManualTime()
    ->Iterations(kFastBesideIterations)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CountSearchSkipping, Reached, kReachedPrincipal)
    ->UseManualTime()
    ->Iterations(kFastBesideIterations)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
