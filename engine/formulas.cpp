#include <cmath>

#include "engine/calculator.h"

// (1 + x)^n, always through the logarithm and the exponential. Beyond the
// guard the result is exactly 1, so the formulas below stay finite.
long double Calculator::GrowthFactor(std::int32_t n, long double x) {
    const long double L = logl(1 + x) * static_cast<long double>(n);
    TooLarge = L > 21;
    SolveError = fabsl(L) > 7000;
    if (SolveError) {
        ErrorText = "Renteberegningen giver alt for store tal";
        return 1;
    }
    return expl(L);
}

long double Calculator::PresentValue(std::int32_t n, long double r, long double P) {
    const long double G = GrowthFactor(n, r);
    return ((P * (G - 1)) / r) / G;
}

long double Calculator::AnnuityPayment(std::int32_t n, long double A, long double r) {
    const long double G = GrowthFactor(n, r);
    // With the guard tripped (or no terms) G is 1 and there is no payment; the
    // caller discards the value, so no division by zero is made.
    if (G == 1) return 0;
    return (A * G) / ((G - 1) / r);
}

long double Calculator::RemainingBalance(std::int32_t n, long double A, long double r,
                                         long double P) {
    const long double G = GrowthFactor(n, r);
    return A * G - (P * (G - 1)) / r;
}

long double Calculator::PresentValueOfFields() {
    return PresentValue(Fields[FIELD_COUNT].ToTerm, Fields[FIELD_RATE].Value / 100,
                        Fields[FIELD_PAYMENT].Value);
}
