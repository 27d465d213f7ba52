// Loans written straight into the field table, as the solvers and the schedule
// table find them after the form has accepted the inputs.
#pragma once

#include <cstdint>
#include <string>

#include "engine/instalment/calculator.h"

struct Loan {
    long double rate;  // percent per term
    std::int32_t count;
    long double payment;
    long double principal;
};

// Twelve payments a year chosen, then the loan's values in the four fields.
// `fromTerm` is the first term of a count typed as a range; 0 means the count.
inline void SetLoan(Calculator& calc, const Loan& loan, std::int32_t fromTerm = 0) {
    calc.FrequencyChoice = 4;
    calc.SelectFrequency();
    calc.Fields[FIELD_RATE].Value = loan.rate;
    calc.Fields[FIELD_COUNT].FromTerm = fromTerm != 0 ? fromTerm : loan.count;
    calc.Fields[FIELD_COUNT].ToTerm = loan.count;
    calc.Fields[FIELD_PAYMENT].Value = loan.payment;
    calc.Fields[FIELD_PRINCIPAL].Value = loan.principal;
}

// Marks the four summary strings ("earlier 7" .. "earlier 10"), so that what
// an operation leaves alone can be seen.
inline void MarkSummaries(Calculator& calc, const std::string& mark) {
    calc.RateSummary = mark + " 7";
    calc.TotalSummary = mark + " 8";
    calc.InterestSummary = mark + " 9";
    calc.LastPaymentSummary = mark + " 10";
}
