// The reader of a value typed into the loan offer's boxes: blanks are
// dropped and a comma is a decimal point, so "2 000 000" and "98,5" read as
// numbers, and so does an amount pasted as an offer prints it, "3.000.000,00
// kr."; a sign, an exponent or more decimals than the box takes are refused.
// An ekstraordinært afdrag is read from four such texts. Every reader is a
// function of its texts alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/offer/offer.h"

namespace offer {

// The decimals each kind of box takes: amounts to the øre, rates and the kurs
// to six decimals, whole years and counts none.
inline constexpr std::int32_t kAmountDecimals = 2;
inline constexpr std::int32_t kRateDecimals = 6;
inline constexpr std::int32_t kWholeDecimals = 0;

// The value of `text` when it is digits with at most one decimal point (or
// comma) and at most `decimals` digits after it, or an amount grouped with
// points beyond doubt ("3.000.000", "2.000,50", either with "kr."); nothing
// otherwise, and for an empty text.
std::optional<long double> ReadOfferNumber(const std::string& text, std::int32_t decimals);

// A typed date as day, month and four-digit year, separated by "." (as
// DateText writes it), "-" or "/": "1.4.2027", "01-04-2027"; nothing unless
// it is a real date in the years 1900 .. 2200.
std::optional<Date> ReadOfferDate(const std::string& text);
// True when `text` is written as a date but names a day its month lacks,
// such as "31.02.2027".
bool IsNoSuchDay(const std::string& text);

// "Kortere løbetid" or "Lavere ydelse" (ExtraModeText), or their first words
// alone, in any case, with blanks around and between the words.
std::optional<ExtraMode> ReadExtraMode(const std::string& text);

// An ekstraordinært afdrag as typed.
struct ExtraPaymentTexts {
    std::string date;    // as ReadOfferDate takes it
    std::string amount;  // kroner, to the øre
    std::string kurs;    // to six decimals; empty for kurs 100
    std::string mode;    // as ReadExtraMode takes it
};

enum class ExtraPart { Date, Amount, Kurs, Mode };

// The payment when all four texts read; otherwise the first that does not
// (in the order date, amount, kurs, mode) with a Danish line saying what to
// type. Its limits and its term are checked with the offer (ComputeOffer).
struct ExtraPaymentReading {
    std::optional<ExtraPayment> payment;
    std::optional<ExtraPart> unreadable;
    std::string message;
};
ExtraPaymentReading ReadExtraPayment(const ExtraPaymentTexts& texts);

}  // namespace offer
