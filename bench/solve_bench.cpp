// Timings of the present value formula, the count search, the rate search and
// the schedule table. Each
// benchmark times the operation and, in the same iteration, a bare loop that
// makes the same logarithm and exponential calls; the counter bare_ratio is
// the operation's time over the loop's, both in thread CPU time. Interleaving
// the two keeps the ratio fair on a machine whose load changes meanwhile.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cmath>
#include <cstdint>

#include "bench/plain_count_search.h"
#include "bench/time_beside.h"
#include "engine/instalment/calculator.h"
#include "engine/instalment/formulas.h"
#include "tests/support/loan_setup.h"
#include "tests/support/reference_number_text.h"

namespace {

// The present value of k = 1 .. 1000 payments at 1 % per term, each one
// logarithm and one exponential: the formula alone, and as the calculator's
// member that records its guards in the state.
constexpr std::int32_t kFormulaCounts = 1000;

void PresentValueFormula(benchmark::State& state) {
    TimeBeside(
        state,
        [] {
            for (std::int32_t k = 1; k <= kFormulaCounts; ++k) {
                benchmark::DoNotOptimize(formula::PresentValue(k, 0.01L, 100).value);
            }
        },
        kFormulaCounts, kFormulaCounts, 0.01L);
}
BENCHMARK(PresentValueFormula)->UseManualTime()->Unit(benchmark::kMicrosecond);

void PresentValueRecorded(benchmark::State& state) {
    Calculator calc;
    TimeBeside(
        state,
        [&] {
            for (std::int32_t k = 1; k <= kFormulaCounts; ++k) {
                benchmark::DoNotOptimize(calc.PresentValue(k, 0.01L, 100));
            }
        },
        kFormulaCounts, kFormulaCounts, 0.01L);
}
BENCHMARK(PresentValueRecorded)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 0.001 % per term, a payment of 1 against a principal of 10 000 000: the
// present value settles below the principal after about 690 000 candidates.
constexpr long double kLowestRate = 0.001L;

std::int64_t SettlingCandidates() {
    return SearchEveryCandidate(kLowestRate / 100, 1, 10000000).lastCandidate;
}

// The solver beside the calls of the search that tried every candidate:
// ln(1 + r) once and one exponential per candidate.
void SolveCountSettling(benchmark::State& state) {
    Calculator calc;
    SetLoan(calc, {kLowestRate, 0, 1, 10000000});
    const std::int64_t candidates = SettlingCandidates();
    state.counters["candidates"] = static_cast<double>(candidates);
    TimeBeside(
        state, [&] { calc.SolveCount(); }, 1, candidates, kLowestRate / 100);
}
BENCHMARK(SolveCountSettling)
    ->UseManualTime()
    ->Iterations(kFastBesideIterations)
    ->Unit(benchmark::kMicrosecond);

// The same search beside a loop that takes the logarithm for every candidate
// as well, one logarithm and one exponential per present value.
void SolveCountSettlingBesideLogPerCandidate(benchmark::State& state) {
    Calculator calc;
    SetLoan(calc, {kLowestRate, 0, 1, 10000000});
    const std::int64_t candidates = SettlingCandidates();
    state.counters["candidates"] = static_cast<double>(candidates);
    TimeBeside(
        state, [&] { calc.SolveCount(); }, candidates, candidates, kLowestRate / 100);
}
BENCHMARK(SolveCountSettlingBesideLogPerCandidate)
    ->UseManualTime()
    ->Iterations(kFastBesideIterations)
    ->Unit(benchmark::kMicrosecond);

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
