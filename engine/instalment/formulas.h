// The interest arithmetic of an annuity loan: the growth factor (1 + r)^n with
// its two guards, and the three closed forms built on it. They keep no state:
// each returns its value together with the guards' outcome, which the
// calculator records in TooLarge, SolveError and ErrorText (calculator.h).
// r is the rate per term as a fraction, n a number of terms.
#pragma once

#include <cstdint>

namespace formula {

struct Result {
    long double value = 0;
    bool tooLarge = false;      // the growth exponent exceeds 21: too large for a table row
    bool guardTripped = false;  // its magnitude exceeds 7000: the growth factor is taken as 1
};

// L = ln(1 + r) n, the exponent of the growth over n terms.
long double GrowthExponent(std::int32_t n, long double r);

// The guard: |L| > 7000, where the growth factor is taken as 1.
bool GrowthGuardTrips(long double L);
// e^L, or exactly 1 beyond the guard.
Result GrowthFactorFromExponent(long double L);
// The present value of payments P over the terms whose growth exponent is L;
// a caller that searches over n forms ln(1 + r) once and L from it.
Result PresentValueFromExponent(long double L, long double r, long double P);

// (1 + x)^n, always through the logarithm and the exponential.
Result GrowthFactor(std::int32_t n, long double x);
// P (1 - (1 + r)^-n) / r; 0 beyond the guard.
Result PresentValue(std::int32_t n, long double r, long double P);
// The payment that repays A in n terms: A r (1 + r)^n / ((1 + r)^n - 1);
// 0 where there is none (no terms, or beyond the guard).
Result AnnuityPayment(std::int32_t n, long double A, long double r);
// The balance after n payments P on A: A (1 + r)^n - P ((1 + r)^n - 1) / r,
// negative when they pay more than A.
Result RemainingBalance(std::int32_t n, long double A, long double r, long double P);
// The same from the growth exponent L of the n terms; a caller that goes
// through the terms forms ln(1 + r) once and L from it.
Result RemainingBalanceFromExponent(long double L, long double A, long double r, long double P);

// The last payment of a course of regular payments P that leave `balance`
// after the last one: P itself while that is below half an øre, else the one
// that leaves the balance at exactly zero. Held as a double, as the table's
// last row and the summary lines show it.
double LastPayment(long double P, long double balance);

}  // namespace formula
