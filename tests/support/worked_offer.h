// The first worked loan offer as a report: 2 000 000 kr at 4 % over 30 years,
// 4 terms paid monthly, kurs 98.5, 10 years without afdrag, the first term on
// 1 January 2027; its inputs, key figures and both tables.
#pragma once

#include "engine/offer/offer.h"
#include "engine/offer/offer_texts.h"
#include "output/offer_report.h"

inline Report WorkedOfferReport() {
    offer::OfferInputs inputs;
    inputs.fees = 5000;
    inputs.contribution = 0.75;
    inputs.contributionNoRepayment = 1;
    inputs.yearsWithoutRepayment = 10;
    inputs.firstTermDate = {2027, 1, 1};
    const offer::OfferOutcome outcome = offer::ComputeOffer(inputs);
    if (!outcome.offer) return {};
    const offer::Offer& loan = *outcome.offer;
    return BuildOfferReport({offer::LabelValueLines(offer::InputItems(inputs)),
                             offer::KeyFigureLines(loan), offer::TermTableLines(loan),
                             offer::YearTableLines(loan)});
}
