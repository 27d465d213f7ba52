// The count search as the count solver made it before it skipped candidates,
// for the benchmarks to time beside the present one.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/instalment/count_search.h"
#include "engine/instalment/formulas.h"
#include "engine/numbers/extended_math.h"

// The search as the count solver made it before: ln(1 + r) once, then every
// candidate in turn, its present value formed by the formula, the stop tests
// as stated.
inline CountSearchResult SearchEveryCandidate(long double r, long double P, long double A) {
    const long double x = xmath::Ln(1 + r);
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
