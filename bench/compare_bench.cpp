// Four offers compared beside one frame at 60 Hz and beside the bare loop of
// time_beside.h, in thread CPU time: each offer's Lånetilbud with its ÅOP, the
// terms and calendar years of every offer with rentetilpasning under a rise
// and a fall, the ÅOP after the rise, the horizon's figures, the best of each
// row, and the comparison as text; beside it the four offers alone.
// Counters: frame_ratio is the time over 16.7 ms, bare_ratio the time over
// the loop's (2000 Ln and 2000 Exp), texts_ms the texts' part.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/time_beside.h"
#include "engine/compare/compare.h"
#include "engine/compare/compare_texts.h"
#include "engine/offer/offer.h"

namespace {

struct Offer {
    const char* name;
    compare::RateReset reset;
    long double rate;
};
constexpr Offer kOffers[] = {{"F1", compare::RateReset::OneYear, 2.5},
                             {"F3", compare::RateReset::ThreeYears, 3},
                             {"F5", compare::RateReset::FiveYears, 3.25},
                             {"Fast rente", compare::RateReset::Fixed, 4}};

// Four 30-year realkreditlån of 2 000 000 kr with `m` terms a year (4 paid
// monthly, or 12): F1, F3, F5 and a fixed rate, their rates `more` above
// those of kOffers.
compare::CompareInputs FourOffers(std::int32_t m, long double more) {
    compare::CompareInputs in;
    for (const Offer& o : kOffers) {
        offer::OfferInputs loan = offer::DefaultInputs(offer::LoanKind::Realkredit, {2026, 12, 17});
        loan.termsPerYear = m;
        loan.payMonthly = m == 4;
        loan.firstTermDate = offer::DefaultFirstTermDate({2026, 12, 17}, m);
        loan.nominalRate = o.rate + more;
        in.offers.push_back({o.name, loan, o.reset});
    }
    return in;
}

// The comparison of the four with range(0) terms a year under the three
// scenarios, and its text; once per iteration, the rates 0.25 higher every
// other time, so that every comparison is new.
void CompareFourThirtyYearOffers(benchmark::State& state) {
    const auto m = static_cast<std::int32_t>(state.range(0));
    bool lowRate = true;
    TimeBesideFrame(
        state,
        [&] {
            const compare::CompareInputs in = FourOffers(m, lowRate ? 0 : 0.25L);
            lowRate = !lowRate;
            return compare::ComputeComparison(in);
        },
        [&state](const compare::CompareOutcome& outcome) -> std::size_t {
            if (!outcome.comparison) {
                state.SkipWithError(outcome.problems.front().message.c_str());
                return 0;
            }
            return compare::ComparisonLines(*outcome.comparison).size();
        });
}
BENCHMARK(CompareFourThirtyYearOffers)
    ->ArgNames({"terms_a_year"})
    ->Arg(4)
    ->Arg(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Beside it, the same four Lånetilbud alone, each with its own ÅOP and years:
// what the comparison adds is the terms, years and ÅOP after the rise of the
// three with rentetilpasning, the rise's and fall's years and the text.
void FourThirtyYearOffersAlone(benchmark::State& state) {
    const auto m = static_cast<std::int32_t>(state.range(0));
    bool lowRate = true;
    TimeBesideFrame(
        state,
        [&] {
            const compare::CompareInputs in = FourOffers(m, lowRate ? 0 : 0.25L);
            lowRate = !lowRate;
            std::vector<offer::OfferOutcome> offers;
            for (const compare::NamedOffer& named : in.offers)
                offers.push_back(offer::ComputeOffer(named.inputs));
            return offers;
        },
        [](const std::vector<offer::OfferOutcome>& offers) { return offers.size(); });
}
BENCHMARK(FourThirtyYearOffersAlone)
    ->ArgNames({"terms_a_year"})
    ->Arg(4)
    ->Arg(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
