/*
 * Converts typed figures to whole units and rounds quotients in integers, with products widened to
 * 128 bits before they are divided.
 */
#include "engine/offer/exact.h"

#include <cmath>

namespace offer {

Oere ToOere(long double kroner) { return llroundl(kroner * 100); }

Millionths ToMillionths(long double percent) { return llroundl(percent * kMillionthsPerPercent); }

std::int64_t RoundedQuotient(__int128 numerator, __int128 denominator) {
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    // Adding half the denominator before truncating rounds to nearest: 5 / 2 gives (10 + 2) / 4 =
    // 3, and -5 / 2 gives -3.
    const auto rounded =
        static_cast<std::int64_t>((2 * magnitude + denominator) / (2 * denominator));
    return negative ? -rounded : rounded;
}

std::int64_t QuotientUp(__int128 numerator, __int128 denominator) {
    return static_cast<std::int64_t>((numerator + denominator - 1) / denominator);
}

Oere PartOf(Oere amount, Millionths rate) {
    return RoundedQuotient(static_cast<__int128>(amount) * rate, kMillionthsPerWhole);
}

Oere WholeKronerPartOf(Oere amount, Millionths rate) {
    // Rounds once, from the full product: 12 345.67 kr at 0.15 % is 18.52 kr, so 1900 øre.
    return RoundedQuotient(static_cast<__int128>(amount) * rate,
                           static_cast<__int128>(kMillionthsPerWhole) * 100) *
           100;
}

}  // namespace offer
