// The loan offer as text, shared by the window, the clipboard and printing:
// the two tables as fixed-width lines for a monospaced font, and the key
// figures as label and value, in the program's number texts (a point as
// decimal separator, no digit grouping, halves away from zero).
#pragma once

#include <string>
#include <vector>

#include "engine/offer/offer.h"

namespace offer {

// "01.04.2027".
std::string DateText(const Date& date);
// An amount in øre with two decimals and no blanks before it: "1931220.00".
std::string OereText(Oere amount);
// A percentage with two decimals and a sign: "5.31 %".
std::string PercentText(long double percent);
// A typed rate with the decimals it needs, up to six: "0.6125", "4".
std::string RateText(long double percent);

// One term in words, for the chart's pointed payment: "Termin nr. 41,
// 01.01.2037: ydelse 40187.70 kr., heraf renter 20000.00, afdrag 16437.70 og
// bidrag 3750.00. Restgæld 1983562.30."
std::string TermFigures(const Term& term);

// The heading lines above each table's rows.
inline constexpr int kTableHeadingLines = 2;

// "Pr. termin": two header lines, then one line per term with nr., dato,
// rente, bidrag, afdrag, ydelse and restgæld.
std::vector<std::string> TermTableLines(const Offer& offer);
// "Pr. år": two header lines, then one line per calendar year with år,
// rente + bidrag, afdrag, ydelse, skatteværdi, efter skat and restgæld 31/12.
std::vector<std::string> YearTableLines(const Offer& offer);

struct LabelValue {
    std::string label;  // e.g. "Provenu"
    std::string value;  // e.g. "1931220.00 kr."
};

// The inputs of a computed offer, for a printout or the clipboard: lånetype,
// hovedstol, kuponrente, løbetid, terminer, betaling, kurs, kurtage, gebyrer,
// tinglysning, bidragssatser, år uden afdrag, første terminsdato,
// skatteprocent and låntagere. Rates show the decimals they were given.
std::vector<LabelValue> InputItems(const OfferInputs& inputs);

// Kursværdi, kurtage, gebyrer, tinglysning, provenu, debitorrente, ÅOP,
// første ydelse, første ydelse med afdrag, ydelse pr. måned før and efter
// skat, samlet tilbagebetalingsbeløb and samlede kreditomkostninger.
std::vector<LabelValue> KeyFigureItems(const Offer& offer);
// The same as lines: each label padded to the longest, then its value
// right-aligned in a common width.
std::vector<std::string> KeyFigureLines(const Offer& offer);
// Any such items as lines, in the same way.
std::vector<std::string> LabelValueLines(const std::vector<LabelValue>& items);

}  // namespace offer
