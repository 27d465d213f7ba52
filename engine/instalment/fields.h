// The field table: one record for each quantity of a loan, indexed by field number.
#pragma once

#include <cstdint>
#include <string>

constexpr int FIELD_RATE = 1;       // interest rate per term, in percent
constexpr int FIELD_COUNT = 2;      // number of payments (a whole number or a term range)
constexpr int FIELD_PAYMENT = 3;    // payment per term
constexpr int FIELD_PRINCIPAL = 4;  // instalment amount, the principal

// The largest payment and principal the form takes, and the largest set-up
// costs and fee of "Omkostninger og ÅOP".
constexpr long double kLargestAmount = 10000000;

// Records 0 to 10 exist; the calculation uses 1 to 4.
constexpr int FIELD_TABLE_SIZE = 11;

struct Felter {
    bool Known = false;   // holds a value the calculation may use as input
    bool IsReal = false;  // real field (Value...) or whole-number field (...Term)
    long double Value = 0;
    long double MinValue = 0;
    long double MaxValue = 0;
    std::int32_t FromTerm = 0;
    std::int32_t ToTerm = 0;  // for the count: the number of payments every formula uses
    std::int32_t MaxTerm = 0;
    std::string RangeText;  // the limits as text, appended to the limit messages
    std::string ValueText;  // the text as last accepted or computed
};
