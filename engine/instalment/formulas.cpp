/*
 * Computes annuity figures from the growth exponent of a loan, by way of logarithm and
 * exponential. The functions in namespace formula touch no shared state and hand the guards'
 * outcome back with the value. The Calculator methods wrap them and pass each result through
 * Record, which overwrites the calculator's flags, so a caller must read those before the next
 * evaluation.
 */
#include "engine/instalment/formulas.h"

#include <cmath>

#include "engine/instalment/calculator.h"
#include "engine/numbers/extended_math.h"

namespace formula {

// Needs r above -1 for the logarithm to exist. The exponent is linear in n, which lets
// BuildScheduleTable form it for one term and multiply by k.
long double GrowthExponent(std::int32_t n, long double r) {
    return xmath::Ln(1 + r) * static_cast<long double>(n);
}

bool GrowthGuardTrips(long double L) { return fabsl(L) > 7000; }

// Beyond the guard the result is exactly 1, so the formulas below stay finite.
Result GrowthFactorFromExponent(long double L) {
    Result growth;
    // Judged on the signed exponent: 8000 sets both flags, -8000 only guardTripped. At 21 the
    // growth is about 1.3 thousand million.
    growth.tooLarge = L > 21;
    growth.guardTripped = GrowthGuardTrips(L);
    growth.value = growth.guardTripped ? 1 : xmath::Exp(L);
    return growth;
}

Result PresentValueFromExponent(long double L, long double r, long double P) {
    Result pv = GrowthFactorFromExponent(L);
    const long double G = pv.value;
    // Needs a non-zero r, as r = 0 would give 0 / 0. For two payments of 100 at r = 0.1, G is 1.21
    // and the value 21 / 0.1 / 1.21, about 173.55. A tripped guard makes G - 1 zero and so the
    // result 0.
    pv.value = ((P * (G - 1)) / r) / G;
    return pv;
}

Result GrowthFactor(std::int32_t n, long double x) {
    return GrowthFactorFromExponent(GrowthExponent(n, x));
}

Result PresentValue(std::int32_t n, long double r, long double P) {
    return PresentValueFromExponent(GrowthExponent(n, r), r, P);
}

Result AnnuityPayment(std::int32_t n, long double A, long double r) {
    Result payment = GrowthFactor(n, r);
    const long double G = payment.value;
    // With the guard tripped (or no terms) G is 1 and there is no payment; no
    // division by zero is made.
    payment.value = G == 1 ? 0 : (A * G) / ((G - 1) / r);
    return payment;
}

Result RemainingBalanceFromExponent(long double L, long double A, long double r, long double P) {
    Result balance = GrowthFactorFromExponent(L);
    const long double G = balance.value;
    // Beyond the guard G is 1 and the principal A comes back unchanged.
    balance.value = A * G - (P * (G - 1)) / r;
    return balance;
}

Result RemainingBalance(std::int32_t n, long double A, long double r, long double P) {
    return RemainingBalanceFromExponent(GrowthExponent(n, r), A, r, P);
}

double LastPayment(long double P, long double balance) {
    // A positive balance raises the payment and a negative one lowers it: P = 100 with balance
    // -12.5 gives 87.5, with 0.004 it stays 100.
    return static_cast<double>(fabsl(balance) < 0.005L ? P : P + balance);
}

}  // namespace formula

// Every formula assigns both flags; only a tripped guard writes its message.
long double Calculator::Record(const formula::Result& result) {
    // Assigning both flags each time clears an earlier trip, which SolveRate relies on when it
    // tests SolveError after each trial; ErrorText keeps its old message.
    TooLarge = result.tooLarge;
    SolveError = result.guardTripped;
    if (result.guardTripped) ErrorText = "Renteberegningen giver alt for store tal";
    return result.value;
}

long double Calculator::GrowthFactor(std::int32_t n, long double x) {
    return Record(formula::GrowthFactor(n, x));
}

long double Calculator::PresentValue(std::int32_t n, long double r, long double P) {
    return Record(formula::PresentValue(n, r, P));
}

long double Calculator::AnnuityPayment(std::int32_t n, long double A, long double r) {
    return Record(formula::AnnuityPayment(n, A, r));
}

long double Calculator::RemainingBalance(std::int32_t n, long double A, long double r,
                                         long double P) {
    return Record(formula::RemainingBalance(n, A, r, P));
}

long double Calculator::PresentValueOfFields() {
    // The rate field holds percent, while the formulas take a fraction.
    return PresentValue(Fields[FIELD_COUNT].ToTerm, Fields[FIELD_RATE].Value / 100,
                        Fields[FIELD_PAYMENT].Value);
}
