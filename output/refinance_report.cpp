/*
 * Passes the inputs and key figures as text lines to the shared figures-report builder, with two
 * titled yearly tables made from the same result, differing just in the column set asked for.
 */
#include "output/refinance_report.h"

#include "engine/offer/offer_texts.h"
#include "engine/refinance/refinance_texts.h"
#include "output/offer_report.h"

Report BuildRefinanceReport(const refinance::RefinanceInputs& inputs,
                            const refinance::Refinance& refinance) {
    using refinance::YearColumns;
    return BuildFiguresReport(
        " Omlægning", offer::LabelValueLines(refinance::InputItems(inputs)),
        refinance::KeyFigureLines(refinance),
        {{" Det gamle lån pr. år", refinance::YearTableLines(refinance, YearColumns::OldLoan)},
         {" Det nye lån pr. år", refinance::YearTableLines(refinance, YearColumns::NewLoan)}});
}
