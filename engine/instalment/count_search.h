// The search of the count solver: the candidate counts k = 1, 2, ... are tried
// with the present value of k payments until it reaches the principal, has
// settled below it, or trips the growth guard. SearchCount finds the candidate
// at which that search stops without evaluating every candidate before it.
#pragma once

#include <cstdint>

struct CountSearchResult {
    std::int32_t lastCandidate = 0;
    // The search stopped because the present value settled below the principal.
    bool settled = false;
};

// r > 0 and P > 0. The result is bit for bit that of trying k = 1, 2, ... with
// V_k = PresentValue(k, r, P), V_0 = 0, and stopping at the first k for which
// the growth guard trips, A > V_k fails, |V_k - V_(k-1)| / V_k < 1e-8 with
// A > V_k (settled), or k is the largest 32-bit count.
CountSearchResult SearchCount(long double r, long double P, long double A);
