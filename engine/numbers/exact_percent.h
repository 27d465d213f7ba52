// Percentages whose two-decimal text is exact: the true rate rounded to the
// hundredth of a percent with halves away from zero, decided by exact
// arithmetic where an extended real lies too near a half-way point to tell
// (4.115 % is 4.11499999999999999459 as a long double, which would show 4.11).
// The figure keeps the computed value wherever its text already agrees.
#pragma once

#include <cstdint>
#include <functional>

// How the true rate stands against the fraction h / 20000 for an odd h, the
// half-way point between two hundredths of a percent (h = 823 for 4.115 %):
// below 0, 0 on it, above 0 above it.
using HalfwayComparison = std::function<int(std::int64_t h)>;

// `estimate`, a percentage near the true rate, where its two-decimal text
// (RealToText) is the true rate's: the estimate itself, else the value nearest
// to it whose text is. An estimate that is not finite or lies beyond 10^12 %
// comes back as it is.
long double ExactlyRoundedPercent(long double estimate, const HalfwayComparison& compare);

// 100 ((1 + numerator / denominator)^times - 1), the yearly growth of a rate
// per term over `times` terms, with its text exact. numerator is 0 or more,
// denominator and times above 0.
long double GrowthPercent(std::int64_t numerator, std::int64_t denominator, std::int32_t times);
