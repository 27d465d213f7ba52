#!/usr/bin/env python3
"""Prints the constants of engine/numbers/extended_math.cpp, exact to the last
bit of the 80-bit extended real (64-bit mantissa), from Python's decimal
arithmetic: ln 2 / 64 in three parts, ln 2 as a pair, 1/n! as pairs and
2^(j/64) as pairs."""
from decimal import Decimal, getcontext
from fractions import Fraction
import math

getcontext().prec = 100


def rounded(f, bits=64, truncate=False):
    """f to `bits` significant bits, to nearest (or toward zero)."""
    if f == 0:
        return Fraction(0)
    sign = -1 if f < 0 else 1
    f = abs(f)
    e = math.floor(math.log2(f))
    scale = Fraction(2) ** (bits - 1 - e)
    m = math.floor(f * scale) if truncate else round(f * scale)
    return sign * Fraction(m) / scale


def literal(f):
    if f == 0:
        return "0.0L"
    sign = "-" if f < 0 else ""
    f = abs(f)
    e = math.floor(math.log2(f))
    fraction = (f / Fraction(2) ** e - 1) * 2**64
    assert fraction.denominator == 1
    return "%s0x1.%016xp%+dL" % (sign, int(fraction), e)


def pair(f):
    hi = rounded(f)
    return "{%s, %s}" % (literal(hi), literal(rounded(f - hi)))


ln2 = Fraction(Decimal(2).ln())
step = ln2 / 64
part1 = rounded(step, 43, truncate=True)
part2 = rounded(step - part1, 43, truncate=True)
part3 = rounded(step - part1 - part2)
print("ln 2 / 64:", literal(part1), literal(part2), literal(part3))
print("64 / ln 2:", literal(rounded(64 / ln2)))
print("ln 2:", pair(ln2))
for n in range(1, 13):
    print("1/%d!:" % n, pair(Fraction(1, math.factorial(n))))
for j in range(64):
    print("    %s," % pair(Fraction(Decimal(2) ** (Decimal(j) / 64))))
