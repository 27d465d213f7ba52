// The calendar of the loan offer: real dates, and term dates a whole number
// of months apart.
#pragma once

#include <cstdint>

#include "engine/offer/offer.h"

namespace offer {

bool IsLeapYear(std::int32_t year);
std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);
// A date of the Gregorian calendar in the years 1900 .. 2200.
bool IsRealDate(const Date& date);
// `months` after `date`, on the same day of the month or, where that month is
// shorter, on its last day.
Date AddMonths(const Date& date, std::int32_t months);
bool IsBefore(const Date& a, const Date& b);

}  // namespace offer
