// Loan offers beside one frame at 60 Hz and beside the bare loop of
// time_beside.h, in thread CPU time: the terms, the calendar years, the ÅOP
// and both tables and the key figures as text. An offer with ekstraordinære
// afdrag builds its terms twice (as agreed, for the ÅOP and the rente saved,
// and as paid). Counters: frame_ratio is the offer's time over 16.7 ms,
// bare_ratio its time over the loop's (2000 Ln and 2000 Exp), texts_ms the
// texts' part.
#include <benchmark/benchmark.h>

#include "bench/time_beside.h"
#include "engine/offer/offer.h"
#include "engine/offer/offer_texts.h"

namespace {

// Computes and writes the offer once per iteration, its rate alternating
// between `rate` and `rate` + 0.25 so that every offer is new.
void TimeOffer(benchmark::State& state, offer::OfferInputs in, long double rate) {
    bool lowRate = true;
    TimeBesideFrame(
        state,
        [&] {
            in.nominalRate = lowRate ? rate : rate + 0.25L;
            lowRate = !lowRate;
            return offer::ComputeOffer(in);
        },
        [](const offer::OfferOutcome& outcome) {
            return offer::TermTableLines(*outcome.offer).size() +
                   offer::YearTableLines(*outcome.offer).size() +
                   offer::KeyFigureLines(*outcome.offer).size();
        });
}

// A banklån of 40 years with 12 terms a year (480 terms).
offer::OfferInputs LoanOf480Terms() {
    offer::OfferInputs in = offer::DefaultInputs(offer::LoanKind::Bank, {2026, 12, 17});
    in.principal = 3'000'000;
    in.years = 40;
    in.termsPerYear = 12;
    in.fees = 25'000;
    in.registration = true;
    in.contribution = 0.5;
    return in;
}

void OfferOf480Terms(benchmark::State& state) { TimeOffer(state, LoanOf480Terms(), 5); }
BENCHMARK(OfferOf480Terms)->UseManualTime()->Unit(benchmark::kMillisecond);

// Two in each mode, one of them below kurs 100.
void OfferOf480TermsWithExtraPayments(benchmark::State& state) {
    offer::OfferInputs in = LoanOf480Terms();
    using offer::ExtraMode;
    in.extraPayments = {{{2030, 1, 1}, 100'000, 100, ExtraMode::LowerPayment},
                        {{2035, 6, 1}, 150'000, 100, ExtraMode::ShorterTerm},
                        {{2040, 3, 1}, 200'000, 97.5, ExtraMode::LowerPayment},
                        {{2045, 9, 1}, 50'000, 100, ExtraMode::ShorterTerm}};
    TimeOffer(state, in, 5);
}
BENCHMARK(OfferOf480TermsWithExtraPayments)->UseManualTime()->Unit(benchmark::kMillisecond);

// The common realkreditlån: 4 terms a year paid monthly, over range(0) years
// with range(1) years without afdrag and, when range(2) is 1, two
// ekstraordinære afdrag. Its months alternate gaps of one and two months
// between the runs of equal payments.
void OfferPaidMonthly(benchmark::State& state) {
    offer::OfferInputs in = offer::DefaultInputs(offer::LoanKind::Realkredit, {2026, 12, 17});
    in.principal = 2'500'000;
    in.years = static_cast<std::int32_t>(state.range(0));
    in.yearsWithoutRepayment = static_cast<std::int32_t>(state.range(1));
    if (state.range(2) == 1) {
        using offer::ExtraMode;
        in.extraPayments = {{{2037, 1, 1}, 100'000, 100, ExtraMode::ShorterTerm},
                            {{2042, 7, 1}, 150'000, 98, ExtraMode::LowerPayment}};
    }
    TimeOffer(state, in, 4);
}
BENCHMARK(OfferPaidMonthly)
    ->ArgNames({"years", "without_afdrag", "extra"})
    ->Args({30, 0, 0})
    ->Args({40, 0, 0})
    ->Args({30, 10, 0})
    ->Args({40, 10, 0})
    ->Args({30, 10, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
