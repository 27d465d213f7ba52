/*
 * Calendar arithmetic for term dates: checks a date, moves it by whole months, compares two dates
 * and finds a first term date after today by stepping from January.
 */
#include "engine/offer/dates.h"

#include <algorithm>

namespace offer {

namespace {

constexpr std::int32_t kFirstYear = 1900;
constexpr std::int32_t kLastYear = 2200;

}  // namespace

bool IsLeapYear(std::int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int32_t DaysInMonth(std::int32_t year, std::int32_t month) {
    constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsRealDate(const Date& date) {
    // The month is tested before DaysInMonth uses it as an array index.
    return date.year >= kFirstYear && date.year <= kLastYear && date.month >= 1 &&
           date.month <= 12 && date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

Date AddMonths(const Date& date, std::int32_t months) {
    // Months counted from year 0: 31 January 2027 plus 1 gives 24325, so year 2027, month 2, and
    // the day is cut to 28.
    const std::int32_t index = date.year * 12 + (date.month - 1) + months;
    Date later{index / 12, index % 12 + 1, 0};
    later.day = std::min(date.day, DaysInMonth(later.year, later.month));
    return later;
}

bool IsBefore(const Date& a, const Date& b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

Date DefaultFirstTermDate(const Date& today, std::int32_t termsPerYear) {
    // Term dates fall on the 1st of every (12 / m)th month from January.
    const std::int32_t step = termsPerYear >= 1 && 12 % termsPerYear == 0 ? 12 / termsPerYear : 3;
    // Stops strictly after today: on 1 April with 4 terms a year it gives 1 July.
    Date first{today.year, 1, 1};
    while (!IsBefore(today, first)) first = AddMonths(first, step);
    return first;
}

}  // namespace offer
