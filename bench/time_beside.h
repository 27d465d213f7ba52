// Times an operation beside a bare loop of logarithm and exponential calls,
// interleaved in every iteration, both in thread CPU time. The counter
// bare_ratio is the operation's time over the loop's.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/numbers/extended_math.h"

// The time this thread has run: the other programs on a busy machine do not
// count against either side.
inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// logs calls of Ln and exps calls of Exp, the program's own, on arguments the
// compiler cannot know beforehand.
inline long double BareLoop(std::int64_t logs, std::int64_t exps, long double x) {
    benchmark::DoNotOptimize(x);
    long double sum = 0;
    long double logarithm = 0;
    for (std::int64_t i = 0; i < logs; ++i) {
        logarithm = xmath::Ln(1 + x + static_cast<long double>(i) * 1e-9L);
        sum += logarithm;
    }
    for (std::int64_t k = 1; k <= exps; ++k)
        sum += xmath::Exp(logarithm * static_cast<long double>(k));
    benchmark::DoNotOptimize(sum);
    return sum;
}

// For an operation far faster than its bare loop: a fixed number of
// iterations, since reaching the usual measuring time with the operation alone
// would run the loop for hours.
constexpr benchmark::IterationCount kFastBesideIterations = 20;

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
    state.counters["ln"] = static_cast<double>(logs);
    state.counters["exp"] = static_cast<double>(exps);
    state.counters["bare_ms"] =
        benchmark::Counter(loopSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["bare_ratio"] = operationSeconds / loopSeconds;
}

// One frame at 60 Hz.
constexpr double kFrameSeconds = 1.0 / 60;

// Runs `compute`, then `write` on its result (the texts a window shows,
// returning how many lines), then the bare loop of 2000 Ln and 2000 Exp, once
// per iteration; the first two together are the benchmark's time. A `write`
// that finds no result calls state.SkipWithError. Counters: frame_ratio is
// that time over a frame, texts_ms the writing's part, bare_ratio the time
// over the loop's, lines the last count.
template <typename Compute, typename Write>
void TimeBesideFrame(benchmark::State& state, Compute compute, Write write) {
    double workSeconds = 0;
    double textSeconds = 0;
    double loopSeconds = 0;
    std::size_t lines = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        const auto result = compute();
        const double computed = ThreadSeconds();
        lines = write(result);
        if (state.error_occurred()) return;
        benchmark::DoNotOptimize(lines);
        const double written = ThreadSeconds();
        BareLoop(2000, 2000, 1e-3L);
        const double end = ThreadSeconds();
        workSeconds += written - start;
        textSeconds += written - computed;
        loopSeconds += end - written;
        state.SetIterationTime(written - start);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["frame_ratio"] =
        benchmark::Counter(workSeconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["texts_ms"] =
        benchmark::Counter(textSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["bare_ratio"] = workSeconds / loopSeconds;
}
