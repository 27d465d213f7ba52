// The count search beside the search it replaced, which tried every candidate
// count in turn; both beside the bare loop of the calls that one makes:
// ln(1 + r) once and one exponential per candidate.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "bench/time_beside.h"
#include "engine/count_search.h"
#include "engine/formulas.h"

namespace {

// The search as the count solver made it before: ln(1 + r) once, then every
// candidate in turn, its present value formed by the formula, the stop tests
// as stated.
CountSearchResult SearchEveryCandidate(long double r, long double P, long double A) {
    const long double x = logl(1 + r);
    std::int32_t k = 0;
    long double V = 0;
    bool settled = false;
    do {
        ++k;
        const long double previous = V;
        const formula::Result pv =
            formula::PresentValueFromExponent(x * static_cast<long double>(k), r, P);
        if (pv.guardTripped) return {k, false};
        V = pv.value;
        settled = fabsl(V - previous) / V < 1e-8L && A > V;
    } while (A > V && !settled && k < std::numeric_limits<std::int32_t>::max());
    return {k, settled};
}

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
