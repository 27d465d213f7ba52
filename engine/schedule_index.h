// Where the line of payment k stands in the schedule table: after every fifth
// payment (but the last) a blank line is inserted.
#pragma once

#include <cstdint>

constexpr std::int32_t ScheduleLineIndex(std::int32_t k) { return k + (k - 1) / 5; }
