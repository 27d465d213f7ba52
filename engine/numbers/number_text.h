// Numbers as the program writes them: a point as decimal separator, no digit
// grouping, right-aligned by leading blanks, whatever the user's locale.
#pragma once

#include <cstdint>
#include <string>

std::string RealToText(long double x, std::int32_t width, std::int32_t decimals);
std::string IntToText(std::int32_t v, std::int32_t width);
// The 18-character amounts of the schedule table.
std::string FormatAmount(long double x);
// The same texts appended to `out`, for building a line without temporaries.
void AppendRealText(std::string& out, long double x, std::int32_t width, std::int32_t decimals);
void AppendIntText(std::string& out, std::int32_t v, std::int32_t width);
void AppendAmount(std::string& out, long double x);
// An amount with two decimals and no blanks before it, as the summary lines
// and the costs window write it.
std::string PlainAmountText(long double x);
// A computed payment or principal: two decimals below 10^10, else a whole number.
std::string ResultAmountText(long double v);
