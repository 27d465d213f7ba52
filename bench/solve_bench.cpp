// Timings of the count search, the rate search and the schedule table. Each
// benchmark times the operation and, in the same iteration, a bare loop that
// makes the same logarithm and exponential calls; the counter bare_ratio is
// the operation's time over the loop's, both in thread CPU time. Interleaving
// the two keeps the ratio fair on a machine whose load changes meanwhile.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cmath>
#include <cstdint>

#include "engine/calculator.h"
#include "tests/engine/loan_setup.h"
#include "tests/engine/reference_number_text.h"

namespace {

// The time this thread has run: the other programs on a busy machine do not
// count against either side.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// logs calls of logl and exps calls of expl, on arguments the compiler cannot
// know beforehand.
long double BareLoop(std::int64_t logs, std::int64_t exps, long double x) {
    benchmark::DoNotOptimize(x);
    long double sum = 0;
    long double logarithm = 0;
    for (std::int64_t i = 0; i < logs; ++i) {
        logarithm = logl(1 + x + static_cast<long double>(i) * 1e-9L);
        sum += logarithm;
    }
    for (std::int64_t k = 1; k <= exps; ++k) sum += expl(logarithm * static_cast<long double>(k));
    benchmark::DoNotOptimize(sum);
    return sum;
}

// Runs `operation` and the bare loop once per iteration; the operation's time is
// the benchmark's time.
template <typename Operation>
void TimeBeside(benchmark::State& state, Operation operation, std::int64_t logs, std::int64_t exps,
                long double x) {
    double operationSeconds = 0;
    double loopSeconds = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        operation();
        const double middle = ThreadSeconds();
        BareLoop(logs, exps, x);
        const double end = ThreadSeconds();
        operationSeconds += middle - start;
        loopSeconds += end - middle;
        state.SetIterationTime(middle - start);
    }
    state.counters["logl"] = static_cast<double>(logs);
    state.counters["expl"] = static_cast<double>(exps);
    state.counters["bare_ms"] =
        benchmark::Counter(loopSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["bare_ratio"] = operationSeconds / loopSeconds;
}

// 0.001 % per term, a payment of 1 against a principal of 10 000 000: the
// present value settles below the principal after about 690 000 candidates.
constexpr long double kLowestRate = 0.001L;

std::int64_t SettlingCandidates(Calculator& calc) {
    const long double r = kLowestRate / 100;
    long double previous = 0;
    for (std::int32_t k = 1;; ++k) {
        const long double V = calc.PresentValue(k, r, 1);
        if (fabsl(V - previous) / V < 1e-8L) return k;
        previous = V;
    }
}

// The search takes ln(1 + r) once and one exponential per candidate; the bare
// loop makes the same calls.
void SolveCountSettling(benchmark::State& state) {
    Calculator calc;
    SetLoan(calc, {kLowestRate, 0, 1, 10000000});
    const std::int64_t candidates = SettlingCandidates(calc);
    state.counters["candidates"] = static_cast<double>(candidates);
    TimeBeside(
        state, [&] { calc.SolveCount(); }, 1, candidates, kLowestRate / 100);
}
BENCHMARK(SolveCountSettling)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same search beside a loop that takes the logarithm for every candidate
// as well, one logarithm and one exponential per present value.
void SolveCountSettlingBesideLogPerCandidate(benchmark::State& state) {
    Calculator calc;
    SetLoan(calc, {kLowestRate, 0, 1, 10000000});
    const std::int64_t candidates = SettlingCandidates(calc);
    state.counters["candidates"] = static_cast<double>(candidates);
    TimeBeside(
        state, [&] { calc.SolveCount(); }, candidates, candidates, kLowestRate / 100);
}
BENCHMARK(SolveCountSettlingBesideLogPerCandidate)->UseManualTime()->Unit(benchmark::kMillisecond);

// One payment of 1000 and a principal of 9.92: two probes, 999 scan steps and
// 17 halvings, each one present value (one logarithm, one exponential).
void SolveRateLongScan(benchmark::State& state) {
    Calculator calc;
    SetLoan(calc, {0, 1, 1000, 9.92L});
    constexpr std::int64_t kEvaluations = 2 + 999 + 17;
    TimeBeside(
        state, [&] { calc.SolveRate(); }, kEvaluations, kEvaluations, 99.8L);
}
BENCHMARK(SolveRateLongScan)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 1000 payments of 100.01 at 1 % per term: one balance per row, and three
// formatted amounts per row.
template <typename Build>
void TimeThousandRowTable(benchmark::State& state, Build build) {
    Calculator calc;
    SetLoan(calc, {1, 1000, 100.01L, 10000});
    constexpr std::int64_t kRows = 1000;
    TimeBeside(
        state,
        [&] {
            calc.TableLines.clear();
            build(calc);
        },
        kRows, kRows, 0.01L);
}

void BuildScheduleTableThousand(benchmark::State& state) {
    TimeThousandRowTable(state, [](Calculator& calc) { calc.BuildScheduleTable(); });
}
BENCHMARK(BuildScheduleTableThousand)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same table with the texts built from strings and std::to_chars, as they
// were first written: the time before the texts were formed with integers.
void BuildScheduleTableThousandByReference(benchmark::State& state) {
    TimeThousandRowTable(state, [](Calculator& calc) { reference::BuildScheduleTable(calc); });
}
BENCHMARK(BuildScheduleTableThousandByReference)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
