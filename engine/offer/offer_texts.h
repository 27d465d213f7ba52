// The loan offer as text, shared by the window, the clipboard and printing:
// the two tables as fixed-width lines for a monospaced font, and the key
// figures as label, value and unit, in the program's number texts (a point as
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

// The rate's name by the kind of loan: a realkreditlån's bonds carry a
// "Kuponrente", a banklån a plain "Rente". The label of its box adds the unit:
// "Rente (% om året)".
std::string NominalRateName(LoanKind kind);
std::string NominalRateLabel(LoanKind kind);

// "Kortere løbetid" or "Lavere ydelse".
std::string ExtraModeText(ExtraMode mode);

// An ekstraordinært afdrag's amount, kurs and mode: "100000.00 kr. til kurs
// 100, kortere løbetid"; with its date before them: "01.01.2037: 100000.00 kr.
// til kurs 100, kortere løbetid".
std::string ExtraTerms(const ExtraPayment& extra);
std::string ExtraPaymentText(const ExtraPayment& extra);

// One term in words, for the chart's pointed payment: "Termin nr. 41,
// 01.01.2037: ydelse 40187.70 kr., heraf renter 20000.00, afdrag 16437.70 og
// bidrag 3750.00. Restgæld 1983562.30.", with "Ekstra afdrag 100000.00."
// before the restgæld when one was paid.
std::string TermFigures(const Term& term);

// The heading lines above each table's rows.
inline constexpr int kTableHeadingLines = 2;

// "Pr. termin": two header lines, one line per term and a line of totals
// ("I alt"). The columns: nr., dato, rente, bidrag, afdrag, ekstra afdrag,
// ydelse før skat, the 1st and 2nd and the 3rd month of a term paid monthly,
// and restgæld; bidrag, ekstra afdrag and the months only where
// Offer::shown has them. The totals are of rente, bidrag, afdrag, ekstra
// afdrag and ydelse.
std::vector<std::string> TermTableLines(const Offer& offer);
// "Pr. år": two header lines, one line per calendar year and a line of
// totals. The columns: år, rente + bidrag (rente alone without bidrag),
// afdrag, ekstra afdrag (with any), ydelse før skat, skatteværdi, ydelse efter
// skat, the month efter skat and restgæld 31/12; the totals are of all but
// the last two.
std::vector<std::string> YearTableLines(const Offer& offer);

// A figure with its label, its value and the unit after it, apart so that a
// spreadsheet cell can take the bare number. An item without a value is a
// note, a line of its own.
struct LabelValue {
    std::string label;  // e.g. "Provenu"
    std::string value;  // e.g. "1931220.00", or a date or words where no number fits
    std::string unit;   // e.g. " kr.", " %", or empty
};

// "Provenu: 1931220.00 kr.", or a note's text alone.
std::string LabelValueText(const LabelValue& item);

// The inputs of a computed offer, for a printout or the clipboard: lånetype,
// hovedstol, kuponrente (a banklån's rente), løbetid, terminer, betaling,
// kurs, kurtage, gebyrer, tinglysning, bidragssatser, år uden afdrag, første
// terminsdato, skatteprocent, låntagere and each ekstraordinært afdrag by
// date. Rates show the decimals they were given.
std::vector<LabelValue> InputItems(const OfferInputs& inputs);

// In the order a Danish offer shows them: kursværdi, kurtage, tinglysning,
// gebyrer, provenu; the first ydelse før skat and the first with afdrag, each
// with its months when paid monthly; the month før and efter skat of the
// first whole calendar year; after years without afdrag the restgæld when
// afdrag begins and the month of the first whole year with afdrag; the
// number of terms and the last term date; the totals of rente, bidrag,
// skatteværdi and ydelse; with ekstraordinære afdrag their sum, what was paid
// for them when that differs, and the rente and bidrag saved; debitorrente,
// ÅOP, samlede kreditomkostninger and samlet tilbagebetalingsbeløb; and with
// ekstraordinære afdrag a note that the last three are without them.
// Kursværdi, kurtage and bidrag only where Offer::shown has them.
std::vector<LabelValue> KeyFigureItems(const Offer& offer);
// The same as lines: each label padded to the longest, then its value and
// unit right-aligned in a common width; a note stands alone, wrapped at its
// blanks to the width of the figures' lines.
std::vector<std::string> KeyFigureLines(const Offer& offer);
// Any such items as lines, in the same way.
std::vector<std::string> LabelValueLines(const std::vector<LabelValue>& items);

}  // namespace offer
