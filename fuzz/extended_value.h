// An 80-bit extended value taken from a fuzz input: ten bytes as the format
// stores them, with the explicit integer bit set as every arithmetic result
// has it, so that every finite value, both infinities and NaNs come up.
#pragma once

#include <cstdint>
#include <cstring>

#include <fuzzer/FuzzedDataProvider.h>

inline long double ExtendedFrom(FuzzedDataProvider& input) {
    std::uint64_t mantissa = input.ConsumeIntegral<std::uint64_t>();
    const std::uint16_t signAndExponent = input.ConsumeIntegral<std::uint16_t>();
    // Denormals and zero have the integer bit clear, every other value has it set.
    const bool denormal = (signAndExponent & 0x7FFF) == 0;
    mantissa =
        denormal ? mantissa & ~(std::uint64_t{1} << 63) : mantissa | (std::uint64_t{1} << 63);
    long double x = 0;
    std::memcpy(&x, &mantissa, sizeof mantissa);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + sizeof mantissa, &signAndExponent,
                sizeof signAndExponent);
    return x;
}
