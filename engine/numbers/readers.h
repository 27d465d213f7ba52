// The readers of typed numbers. An error position of 0 means the whole text was
// a well-formed number; otherwise it is the 1-based position where reading
// stopped, and the value is what was read up to there.
#pragma once

#include <cstdint>
#include <string>

struct RealReading {
    long double value = 0;
    std::int32_t errorPos = 0;
};

struct IntReading {
    std::int32_t value = 0;
    std::int32_t errorPos = 0;
};

RealReading ParseReal(const std::string& text);
IntReading ParseInteger(const std::string& text);
