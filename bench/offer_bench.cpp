// A loan offer of 40 years with 12 terms a year (480 terms): the terms, the
// calendar years, the ÅOP and both tables and the key figures as text, beside
// one frame at 60 Hz and beside the bare loop of time_beside.h, in thread CPU
// time; then the same offer with four ekstraordinære afdrag, which builds the
// terms twice (as agreed, for the ÅOP and the rente saved, and as paid).
// Counters: frame_ratio is the offer's time over 16.7 ms, bare_ratio its time
// over the loop's (2000 Ln and 2000 Exp), texts_ms the texts' part.
#include <benchmark/benchmark.h>

#include "bench/time_beside.h"
#include "engine/offer/offer.h"
#include "engine/offer/offer_texts.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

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

void TimeOffer(benchmark::State& state, offer::OfferInputs in) {
    // The rate alternates between 5 % and 5.25 %, so that every offer is new.
    bool lowRate = true;

    double offerSeconds = 0;
    double textSeconds = 0;
    double loopSeconds = 0;
    std::size_t lines = 0;
    for (auto _ : state) {
        in.nominalRate = lowRate ? 5 : 5.25L;
        lowRate = !lowRate;
        const double start = ThreadSeconds();
        const offer::OfferOutcome outcome = offer::ComputeOffer(in);
        const double computed = ThreadSeconds();
        const std::vector<std::string> terms = offer::TermTableLines(*outcome.offer);
        const std::vector<std::string> years = offer::YearTableLines(*outcome.offer);
        const std::vector<std::string> figures = offer::KeyFigureLines(*outcome.offer);
        const double written = ThreadSeconds();
        BareLoop(2000, 2000, 1e-3L);
        const double end = ThreadSeconds();
        lines = terms.size() + years.size() + figures.size();
        benchmark::DoNotOptimize(lines);
        offerSeconds += written - start;
        textSeconds += written - computed;
        loopSeconds += end - written;
        state.SetIterationTime(written - start);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["frame_ratio"] =
        benchmark::Counter(offerSeconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["texts_ms"] =
        benchmark::Counter(textSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["bare_ratio"] = offerSeconds / loopSeconds;
}
void OfferOf480Terms(benchmark::State& state) { TimeOffer(state, LoanOf480Terms()); }
BENCHMARK(OfferOf480Terms)->UseManualTime()->Unit(benchmark::kMillisecond);

// Two in each mode, one of them below kurs 100.
void OfferOf480TermsWithExtraPayments(benchmark::State& state) {
    offer::OfferInputs in = LoanOf480Terms();
    using offer::ExtraMode;
    in.extraPayments = {{{2030, 1, 1}, 100'000, 100, ExtraMode::LowerPayment},
                        {{2035, 6, 1}, 150'000, 100, ExtraMode::ShorterTerm},
                        {{2040, 3, 1}, 200'000, 97.5, ExtraMode::LowerPayment},
                        {{2045, 9, 1}, 50'000, 100, ExtraMode::ShorterTerm}};
    TimeOffer(state, in);
}
BENCHMARK(OfferOf480TermsWithExtraPayments)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
