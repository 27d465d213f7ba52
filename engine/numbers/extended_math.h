// The natural logarithm and the exponential on the 80-bit extended real, and
// ln(1 + x) and e^x - 1, which keep their digits near x = 0, computed alike
// on every platform: from the four basic operations only, carried in pairs of
// extended reals (about 120 bits) and rounded once. The C libraries' logl,
// expl, log1pl and expm1l are not correctly rounded and differ between glibc
// and Windows' runtime, which moved a last cent deep in the table of a few
// loans in ten thousand. These are correctly rounded except where the exact
// value lies within about 2^-110 of a halfway point between two extended
// reals, and even there they give the same value everywhere.
#pragma once

namespace xmath {

// ln x: -inf at 0, NaN below 0 and for NaN, +inf at +inf.
long double Ln(long double x);

// e^x: +inf above ln of the largest extended real, 0 far below. Results
// that are subnormal (x below about -11355) are rounded twice.
long double Exp(long double x);

// ln(1 + x) without the loss of digits in 1 + x: x itself for tiny x. -inf at
// -1, NaN below -1 and for NaN.
long double Ln1p(long double x);

// e^x - 1 without the cancellation near x = 0: x itself for tiny x; -1 far
// below 0, +inf where e^x is.
long double Expm1(long double x);

}  // namespace xmath
