// The worked omlægning on 1 January 2027: an old loan of 1 500 000 kr at 5 %
// with quarterly terms to 1 October 2049, redeemed at kurs 100, for a 30-year
// realkreditlån at 3 % and kurs 98.20 in whole 1 000 kr. In 2027 the old loan
// costs 69695.19 kr. after tax and owes 1472839.89 kr. at the year's end, the
// new one 51449.14 kr. and 1514961.91 kr.; the gain then is -23669.97 kr.
#pragma once

#include "engine/offer/offer.h"
#include "engine/refinance/refinance.h"

inline refinance::RefinanceInputs WorkedRefinanceInputs() {
    refinance::RefinanceInputs in;
    in.date = {2027, 1, 1};
    in.old.balance = 1'500'000;
    in.old.nominalRate = 5;
    in.old.termsPerYear = 4;
    in.old.payMonthly = false;
    in.old.lastTermDate = {2049, 10, 1};
    in.old.contribution = 0.6;
    in.old.yearsWithoutRepayment = 0;
    in.old.contributionNoRepayment = 0.6;
    in.old.registeredPrincipal = 1'600'000;
    in.redemption = refinance::Redemption::AtPar;
    in.redemptionFee = 0;
    offer::OfferInputs& loan = in.newLoan;
    loan = offer::DefaultInputs(offer::LoanKind::Realkredit, {2026, 12, 17});
    loan.nominalRate = 3;
    loan.years = 30;
    loan.termsPerYear = 4;
    loan.payMonthly = false;
    loan.kurs = 98.2;
    loan.brokerage = 0.15;
    loan.fees = 7'000;
    loan.registration = true;
    loan.registrationFee = 1'825;
    loan.registrationRate = 1.45;
    loan.contribution = 0.6;
    loan.contributionNoRepayment = 0.6;
    loan.yearsWithoutRepayment = 0;
    loan.taxShare = 25.69;
    loan.borrowers = 1;
    in.roundingStep = 1'000;
    return in;
}
