// The natural logarithm and the exponential on the 80-bit extended real,
// computed alike on every platform: from the four basic operations only,
// carried in pairs of extended reals (about 120 bits) and rounded once. The C
// libraries' logl and expl are not correctly rounded and differ between
// glibc and Windows' runtime, which moved a last cent deep in the table of a
// few loans in ten thousand. These two are correctly rounded except where the
// exact value lies within about 2^-110 of a halfway point between two
// extended reals, and even there they give the same value everywhere.
#pragma once

namespace xmath {

// ln x: -inf at 0, NaN below 0 and for NaN, +inf at +inf.
long double Ln(long double x);

// e^x: +inf above ln of the largest extended real, 0 far below. Results
// that are subnormal (x below about -11355) are rounded twice.
long double Exp(long double x);

}  // namespace xmath
