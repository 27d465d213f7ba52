// The layout of the schedule table: where each payment's line stands, and the
// two header lines shown above the table on the form and in the report.
#pragma once

#include <cstddef>
#include <cstdint>

// The longest course that gets a table.
inline constexpr std::int32_t kLongestTable = 1000;
constexpr bool TooLongForTable(std::int32_t count) { return count > kLongestTable; }

// After every fifth payment but the last a blank line is inserted, so the line
// of payment k stands at k + (k - 1) div 5; payment 0 is the opening line.
constexpr std::int32_t ScheduleLineIndex(std::int32_t k) { return k + (k - 1) / 5; }

// A row's length while every amount fits its 18 characters: 6 + 1 + 18 + 1 + 18 + 1 + 18.
inline constexpr std::size_t kScheduleRowLength = 63;

inline constexpr const char* kScheduleHeader1 =
    "  Ydelse           Ydelser          Rentetillæg          Saldo";
inline constexpr const char* kScheduleHeader2 = "    nr.             i alt              i alt";
