// An omlægning beside one frame at 60 Hz and beside the bare loop of
// time_beside.h, in thread CPU time: the old loan's terms, the search for the
// new hovedstol, the new loan's offer with its ÅOP, both loans' years side by
// side, and as text the key figures, the comparison's year table and the new
// loan's own. Counters: frame_ratio is the omlægning's time over 16.7 ms,
// bare_ratio its time over the loop's (2000 Ln and 2000 Exp), texts_ms the
// texts' part.
#include <benchmark/benchmark.h>

#include "bench/time_beside.h"
#include "engine/offer/offer_texts.h"
#include "engine/refinance/refinance.h"
#include "engine/refinance/refinance_texts.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// Computes and writes the omlægning once per iteration, the new loan's rate
// alternating between `rate` and `rate` + 0.25 so that every one is new.
void TimeRefinance(benchmark::State& state, refinance::RefinanceInputs in, long double rate) {
    bool lowRate = true;
    double refinanceSeconds = 0;
    double textSeconds = 0;
    double loopSeconds = 0;
    std::size_t lines = 0;
    for (auto _ : state) {
        in.newLoan.nominalRate = lowRate ? rate : rate + 0.25L;
        lowRate = !lowRate;
        const double start = ThreadSeconds();
        const refinance::RefinanceOutcome outcome = refinance::ComputeRefinance(in);
        const double computed = ThreadSeconds();
        if (!outcome.refinance) {
            state.SkipWithError(outcome.problems.front().message.c_str());
            return;
        }
        const refinance::Refinance& r = *outcome.refinance;
        const std::vector<std::string> figures = refinance::KeyFigureLines(r);
        const std::vector<std::string> years = refinance::YearTableLines(r);
        const std::vector<std::string> newYears = offer::YearTableLines(r.newOffer);
        const double written = ThreadSeconds();
        BareLoop(2000, 2000, 1e-3L);
        const double end = ThreadSeconds();
        lines = figures.size() + years.size() + newYears.size();
        benchmark::DoNotOptimize(lines);
        refinanceSeconds += written - start;
        textSeconds += written - computed;
        loopSeconds += end - written;
        state.SetIterationTime(written - start);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["frame_ratio"] =
        benchmark::Counter(refinanceSeconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["texts_ms"] =
        benchmark::Counter(textSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["bare_ratio"] = refinanceSeconds / loopSeconds;
}

// Two 30-year loans of range(0) terms a year, paid monthly: an old one of
// 2 500 000 kr at 5 % with 30 years left, for a new one at 3 %.
void RefinanceOfThirtyYearLoans(benchmark::State& state) {
    const auto m = static_cast<std::int32_t>(state.range(0));
    refinance::RefinanceInputs in;
    in.date = {2027, 1, 1};
    in.old.balance = 2'500'000;
    in.old.nominalRate = 5;
    in.old.termsPerYear = m;
    in.old.payMonthly = m == 4;
    in.old.lastTermDate = {2057, 1, 1};
    in.old.registeredPrincipal = 2'600'000;
    in.newLoan = offer::DefaultInputs(offer::LoanKind::Realkredit, {2026, 12, 17});
    in.newLoan.termsPerYear = m;
    in.newLoan.payMonthly = m == 4;
    TimeRefinance(state, in, 3);
}
BENCHMARK(RefinanceOfThirtyYearLoans)
    ->ArgNames({"terms_a_year"})
    ->Arg(4)
    ->Arg(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
