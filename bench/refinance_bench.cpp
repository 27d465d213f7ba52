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

// Computes and writes the omlægning once per iteration, the new loan's rate
// alternating between `rate` and `rate` + 0.25 so that every one is new.
void TimeRefinance(benchmark::State& state, refinance::RefinanceInputs in, long double rate) {
    bool lowRate = true;
    TimeBesideFrame(
        state,
        [&] {
            in.newLoan.nominalRate = lowRate ? rate : rate + 0.25L;
            lowRate = !lowRate;
            return refinance::ComputeRefinance(in);
        },
        [&state](const refinance::RefinanceOutcome& outcome) -> std::size_t {
            if (!outcome.refinance) {
                state.SkipWithError(outcome.problems.front().message.c_str());
                return 0;
            }
            const refinance::Refinance& r = *outcome.refinance;
            return refinance::KeyFigureLines(r).size() + refinance::YearTableLines(r).size() +
                   offer::YearTableLines(r.newOffer).size();
        });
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
