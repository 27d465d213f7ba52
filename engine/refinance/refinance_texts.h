// An omlægning as text, written as the loan offer's texts are
// (engine/offer/offer_texts.h) so that a window shows both alike: the key
// figures, old loan against new, as label, value and unit, and the two loans'
// calendar years as fixed-width lines for a monospaced font.
#pragma once

#include <string>
#include <vector>

#include "engine/offer/offer_texts.h"
#include "engine/refinance/refinance.h"

namespace refinance {

// The inputs of a computed omlægning, for a printout or the clipboard: the
// omlægning's date, the old loan, how it is redeemed, then the new loan's as
// the loan offer lists them, without the hovedstol and the first term date
// that the omlægning gives it, and the rounding step of its hovedstol.
std::vector<offer::LabelValue> InputItems(const RefinanceInputs& inputs);

// In this order: the restgæld before and after and its change; the costs
// line by line (the indfrielsesbeløb with its kurs, the kurtage and
// kursgevinst of bonds bought back, the indfrielsesgebyr, the new loan's
// kursværdi, kurstab, kurtage, tinglysning and gebyrer), its provenu, til
// udbetaling and the costs in all; the ydelse per term and per month, before
// and after tax, of the old loan beside the new, each of its first whole
// calendar year; the new loan's ÅOP; G after 1, 5 and 10 years and at the old
// loan's end; whether and when the omlægning is tjent hjem; and a note on how
// the gain is counted. Kursværdi, kurstab and kurtage only where the new
// loan's offer shows them.
std::vector<offer::LabelValue> KeyFigureItems(const Refinance& refinance);
// The same as lines, as offer::LabelValueLines writes them.
std::vector<std::string> KeyFigureLines(const Refinance& refinance);

// "Pr. år": two heading lines, one line per calendar year and a line of
// totals ("I alt"). The columns: år; of the old loan and then of the new,
// ydelse før skat, rente + bidrag, skatteværdi, ydelse efter skat, afdrag
// (for the new loan then what its ekstraordinære afdrag cost, with any) and
// restgæld 31/12; then the gain at the year's end. The totals are of all but
// the restgæld and the gain.
//
// On paper the two loans go in a table each, narrow enough for a readable
// font: the old loan's columns, and the new loan's with the gain.
enum class YearColumns { Both, OldLoan, NewLoan };
std::vector<std::string> YearTableLines(const Refinance& refinance,
                                        YearColumns which = YearColumns::Both);

}  // namespace refinance
