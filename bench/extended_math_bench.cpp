// The program's ln and e^x, computed alike on every platform, beside the C
// library's logl and expl on the same arguments: what the same figures on
// Linux and Windows cost.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/numbers/extended_math.h"

namespace {

constexpr int kCalls = 1000;

template <long double (*F)(long double)>
void Calls(benchmark::State& state, long double first, long double step) {
    for (auto _ : state) {
        long double sum = 0;
        for (int i = 0; i < kCalls; ++i) sum += F(first + static_cast<long double>(i) * step);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

long double LibraryExp(long double x) { return expl(x); }
long double LibraryLn(long double x) { return logl(x); }

// Exponents of the growth over up to 1000 terms, and 1 + r for rates per term.
void BM_Exp(benchmark::State& state) { Calls<xmath::Exp>(state, 0.001L, 0.0137L); }
void BM_Expl(benchmark::State& state) { Calls<LibraryExp>(state, 0.001L, 0.0137L); }
void BM_Ln(benchmark::State& state) { Calls<xmath::Ln>(state, 1.00001L, 0.000137L); }
void BM_Logl(benchmark::State& state) { Calls<LibraryLn>(state, 1.00001L, 0.000137L); }

}  // namespace

BENCHMARK(BM_Exp);
BENCHMARK(BM_Expl);
BENCHMARK(BM_Ln);
BENCHMARK(BM_Logl);
