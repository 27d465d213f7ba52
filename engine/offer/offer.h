// A Danish loan offer ("Lånetilbud") as the lender computes it: a realkreditlån
// or a banklån from its hovedstol, kuponrente, kurs, costs and bidrag, with any
// ekstraordinære afdrag, the table of every term, the calendar years with the
// interest deduction, and the key figures (provenu, debitorrente, ÅOP, totals).
// Amounts come out in whole øre; every figure is rounded to the øre with halves
// away from zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace offer {

// An amount in øre (1/100 kr).
using Oere = std::int64_t;

struct Date {
    std::int32_t year = 0;
    std::int32_t month = 0;  // 1..12
    std::int32_t day = 0;    // 1..31
    friend bool operator==(const Date&, const Date&) = default;
};

enum class LoanKind {
    Realkredit,  // 4 terms a year, kurs after any kursfradrag, bidrag
    Bank,        // kurs 100
};

// What an ekstraordinært afdrag does to the rest of the loan.
enum class ExtraMode {
    ShorterTerm,   // "Kortere løbetid": the ydelse without bidrag stays, the loan ends earlier
    LowerPayment,  // "Lavere ydelse": the annuity over the terms left to the original end
};

// An ekstraordinært afdrag, paid with a term's ydelse. At kurs 100 the debt
// falls by the amount; below it the bonds are bought back, so the debt falls
// by amount x 100 / kurs to the øre, and kurtage (the offer's percentage of the
// amount, in whole kroner) is paid on top. In the years without afdrag it only
// lowers the debt, whatever its mode.
struct ExtraPayment {
    Date date;               // a term date of the loan
    long double amount = 0;  // kr paid for the bonds, 0.01 .. 1 000 000 000
    long double kurs = 100;  // 50 .. 100
    ExtraMode mode = ExtraMode::LowerPayment;
};

// What the user types. Amounts in kroner and rates in percent; amounts are
// taken to the øre and rates to six decimals, so every figure is exact. The
// defaults are a realkreditlån with the 2025-2026 figures of danish-loans.md
// (the bidrag is one bank's weighted rate for an 80 % loan); the first term
// date has none, since it follows today: DefaultInputs sets it.
struct OfferInputs {
    LoanKind kind = LoanKind::Realkredit;
    long double principal = 2'000'000;    // hovedstol H, 1 .. 1 000 000 000 kr
    long double nominalRate = 4;          // kuponrente c, % a year, 0 .. 50
    std::int32_t years = 30;              // løbetid Y, 1 .. 40 whole years
    std::int32_t termsPerYear = 4;        // m: 1, 2, 4 or 12; a realkreditlån has 4
    bool payMonthly = true;               // each term's ydelse in three months; only with m = 4
    long double kurs = 98.5;              // K after any kursfradrag, 50 .. 120; 100 for a bank loan
    long double brokerage = 0.15;         // kurtage, % of the kursværdi, 0 .. 5
    long double fees = 7'000;             // F, every fixed fee in one sum, 0 .. 10 000 000 kr
    bool registration = true;             // tinglysning of a pantebrev
    long double registrationFee = 1'825;  // its fixed fee, 0 .. 100 000 kr
    long double registrationRate = 1.45;  // its percentage of H, 0 .. 10
    long double contribution = 0.6125;    // bidragssats b, % a year of the debt, 0 .. 5
    long double contributionNoRepayment = 0.975;  // b0 in the years without afdrag, 0 .. 5
    std::int32_t yearsWithoutRepayment = 0;       // k, 0 .. Y - 1, from the start
    Date firstTermDate;                           // a real date in the years 1900 .. 2200
    long double taxShare = 25.69;                 // s, kommune- and kirkeskat in %, 0 .. 60
    std::int32_t borrowers = 1;  // 1 or 2: the 50 000 kr limit of the deduction is per person
    std::vector<ExtraPayment> extraPayments;  // in any order, at most one a term date
};

// The first term date: the next 1 January, April, July or October after
// `today` for 4 terms a year; the next 1st of a month for 12; the next
// 1 January or 1 July for 2; the next 1 January for 1.
Date DefaultFirstTermDate(const Date& today, std::int32_t termsPerYear);

// The defaults of each kind with the first term date after `today`: for a
// realkreditlån those of OfferInputs; a banklån of 200 000 kr at 6 % over 10
// years, 12 terms a year, kurs 100, fees 2 000 kr, no tinglysning, kurtage or
// bidrag.
OfferInputs DefaultInputs(LoanKind kind, const Date& today);

// The input a refusal is about, so the window can put the focus there.
enum class OfferField {
    Principal,
    NominalRate,
    Years,
    TermsPerYear,
    PayMonthly,
    Kurs,
    Brokerage,
    Fees,
    RegistrationFee,
    RegistrationRate,
    Contribution,
    ContributionNoRepayment,
    YearsWithoutRepayment,
    FirstTermDate,
    TaxShare,
    Borrowers,
    Proceeds,      // the provenu comes to 0 or less: kurs, kurtage and costs together
    ExtraPayment,  // one of the ekstraordinære afdrag: OfferProblem::extraPayment says which
};

// One refused input, with a Danish line for the user (e.g. "Kursen skal være
// fra 50 til 120.").
struct OfferProblem {
    OfferField field = OfferField::Principal;
    std::string message;
    // For OfferField::ExtraPayment, its index in OfferInputs::extraPayments.
    std::int32_t extraPayment = -1;
};

struct Term {
    std::int32_t number = 0;  // 1 .. n
    Date date;
    Oere interest = 0;      // rente
    Oere contribution = 0;  // bidrag
    Oere repayment = 0;     // afdrag
    Oere payment = 0;       // ydelse før skat: rente + bidrag + afdrag
    // An ekstraordinært afdrag paid with the term: what it took off the debt,
    // what was paid for the bonds, and the kurtage on that.
    Oere extraRepayment = 0;
    Oere extraAmount = 0;
    Oere extraBrokerage = 0;
    Oere balance = 0;  // restgæld after the term and any ekstraordinært afdrag
};

// A term's ydelse paid monthly, in three months: the first two a third of it
// each, to the øre, and the third the rest (as the ÅOP counts them).
struct MonthlyParts {
    Oere firstTwo = 0;  // each of the first two months
    Oere third = 0;
};
MonthlyParts MonthlyPartsOf(Oere termPayment);

// One calendar year: the terms whose date falls in it.
struct Year {
    std::int32_t year = 0;
    std::int32_t terms = 0;   // how many of the loan's terms fall in it
    std::int32_t months = 0;  // the months those terms cover: terms x 12 / m
    Oere interest = 0;
    Oere contribution = 0;
    Oere repayment = 0;
    Oere extraRepayment = 0;   // the ekstraordinære afdrag's fall in debt
    Oere payment = 0;          // ydelse før skat
    Oere taxValue = 0;         // skatteværdi S of rente + bidrag
    Oere paymentAfterTax = 0;  // payment - taxValue
    Oere balance = 0;          // restgæld after the year's last term
    Oere monthBeforeTax = 0;   // payment / months
    Oere monthAfterTax = 0;    // paymentAfterTax / months
};

// The law's figures (ÅOP, kreditomkostninger, tilbagebetaling) are those of
// the loan as agreed, without ekstraordinære afdrag (kreditaftaleloven bilag
// 1); every other figure is of the terms and years as the tables show them.
struct KeyFigures {
    Oere marketValue = 0;             // kursværdi H x K / 100
    Oere brokerage = 0;               // kurtage, whole kroner
    Oere fees = 0;                    // F
    Oere registration = 0;            // tinglysning, 0 without it
    Oere proceeds = 0;                // provenu: kursværdi - kurtage - F - tinglysning
    Oere totalRepaid = 0;             // samlet tilbagebetalingsbeløb: every ydelse as agreed
    Oere creditCosts = 0;             // samlede kreditomkostninger: totalRepaid - proceeds
    long double borrowingRate = 0;    // debitorrente, %: (1 + c/m/100)^m - 1
    long double annualCost = 0;       // ÅOP, %; valid unless annualCostTooLarge
    bool annualCostTooLarge = false;  // above kLargestShownRate (engine/numbers/annual_cost.h)
    Oere firstPayment = 0;            // the first term's ydelse før skat
    // The first term with afdrag (its number, 0 when the loan is paid off
    // before afdrag begins) and its ydelse.
    std::int32_t firstRepaymentTerm = 0;
    Oere firstPaymentWithRepayment = 0;
    // The average month of the first whole calendar year (one holding m
    // terms), or of the first year when the loan has no whole one.
    std::int32_t monthYear = 0;
    Oere monthBeforeTax = 0;
    Oere monthAfterTax = 0;
    // After years without afdrag (firstRepaymentTerm > 1): the restgæld when
    // afdrag begins, and the average month of the first whole calendar year
    // with afdrag in every term, or of the year of the first afdrag when
    // there is none.
    Oere balanceWhenRepaymentBegins = 0;
    std::int32_t repaymentMonthYear = 0;
    Oere repaymentMonthBeforeTax = 0;
    Oere repaymentMonthAfterTax = 0;
    // The loan's terms and its last term date, earlier than the agreed end
    // when ekstraordinære afdrag shorten it.
    std::int32_t termCount = 0;
    Date lastTermDate;
    // Totals of the tables.
    Oere totalInterest = 0;
    Oere totalContribution = 0;
    Oere totalTaxValue = 0;
    Oere totalPayment = 0;  // every ydelse før skat; totalRepaid without ekstraordinære afdrag
    // The ekstraordinære afdrag: their fall in debt, what was paid for them
    // and the kurtage on top, and the rente and bidrag saved against the same
    // offer without them.
    Oere extraRepayment = 0;
    Oere extraAmount = 0;
    Oere extraBrokerage = 0;
    Oere savedInterestAndContribution = 0;
};

// The parts of the offer its texts show: a banklån at kurs 100 has no
// kursværdi of its own, nor kurtage or bidrag at 0 %.
struct ShownParts {
    bool marketValue = true;   // kursværdi
    bool brokerage = true;     // kurtage
    bool contribution = true;  // bidrag
    bool months = false;       // paid monthly: the three months of each term
    bool extraPayments = false;
};

struct Offer {
    KeyFigures figures;
    std::vector<Term> terms;
    std::vector<Year> years;
    ShownParts shown;
};

// Either the problems with the inputs (every refused input, then a provenu of
// 0 or less when the inputs pass) and no offer, or the offer and no problems.
// Nothing is computed from a refused value.
struct OfferOutcome {
    std::vector<OfferProblem> problems;
    std::optional<Offer> offer;
};

OfferOutcome ComputeOffer(const OfferInputs& inputs);
// The same for a loan that replaces, at an omlægning, a pantebrev tinglyst
// with the hovedstol `replacedPrincipal` (øre, 0 or more): the tinglysning's
// percentage part is paid only on what the new hovedstol exceeds it.
OfferOutcome ComputeOffer(const OfferInputs& inputs, Oere replacedPrincipal);

}  // namespace offer
