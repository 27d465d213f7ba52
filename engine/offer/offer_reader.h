// The reader of a value typed into the loan offer's boxes: blanks are
// dropped and a comma is a decimal point, so "2 000 000" and "98,5" read as
// numbers; a sign, an exponent or more decimals than the box takes are refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/offer/offer.h"

namespace offer {

// The value of `text` when it is digits with at most one decimal point (or
// comma) and at most `decimals` digits after it; nothing otherwise, and for
// an empty text.
std::optional<long double> ReadOfferNumber(const std::string& text, std::int32_t decimals);

// A typed date as "d.m.yyyy", "dd.mm.yyyy" or "d-m-yyyy"; nothing unless it
// is a real date.
std::optional<Date> ReadOfferDate(const std::string& text);

}  // namespace offer
