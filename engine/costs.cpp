#include <cmath>

#include "engine/annual_cost.h"
#include "engine/calculator.h"
#include "engine/formulas.h"
#include "engine/number_text.h"
#include "engine/readers.h"
#include "engine/text_util.h"

namespace {

// The costs obey the same upper limit as the amounts of the form.
constexpr long double kMostCosts = 10000000;
const std::string kCostsRange = "0..10000000";

// The captions stand in one column this wide, the amounts in the next.
constexpr std::size_t kCaptionWidth = 30;

std::string Line(const std::string& caption, const std::string& value) {
    std::string line = caption + ":";
    // Characters, not bytes: the captions hold letters such as Å and ø.
    const std::size_t width = CharacterCount(line);
    if (width < kCaptionWidth) line.append(kCaptionWidth - width, ' ');
    return line + value;
}

std::string Amount(long double x) { return RealToText(x, 12, 2); }
std::string Percent(long double x) { return RealToText(x, 12, 2) + " %"; }

// The amount of a box's text, or a problem text for what is refused.
struct CostReading {
    long double value = 0;
    std::string problem;
};

CostReading ReadCost(const std::string& text, const std::string& notANumber,
                     const std::string& negative) {
    const RealReading reading = ParseReal(text);
    if (reading.errorPos != 0) return {0, notANumber};
    if (reading.value < 0) return {0, negative};
    if (reading.value > kMostCosts) return {0, "Beløbsgrænserne er sat til " + kCostsRange};
    // A typed "-0" is kept as 0, which shows no minus sign.
    return {reading.value == 0 ? 0 : reading.value, {}};
}

std::string CostsLeaveNothing(long double costs, long double principal) {
    return "Stiftelsesomkostningerne (" + PlainAmountText(costs) +
           ") skal være mindre end afbetalingsbeløbet (" + PlainAmountText(principal) +
           "), ellers udbetales der intet";
}

}  // namespace

// The payments as the table runs them: the last one as its row has it, also
// when the course is too long for a table or the table stops early.
void Calculator::RecordComputedLoan() {
    ComputedLoan loan;
    loan.principal = Fields[FIELD_PRINCIPAL].Value;
    loan.ratePerTerm = Fields[FIELD_RATE].Value / 100;
    loan.count = Fields[FIELD_COUNT].ToTerm;
    loan.payment = Fields[FIELD_PAYMENT].Value;
    loan.paymentsPerYear = PaymentsPerYear;
    const formula::Result balance =
        formula::RemainingBalance(loan.count, loan.principal, loan.ratePerTerm, loan.payment);
    loan.lastPayment = formula::LastPayment(loan.payment, balance.value);
    // Every solve that succeeds leaves such a loan; anything else is no loan to go on.
    const bool usable = !balance.guardTripped && loan.count >= 1 && loan.paymentsPerYear >= 1 &&
                        loan.principal > 0 && loan.payment >= 0 && loan.lastPayment > 0 &&
                        std::isfinite(loan.payment) && std::isfinite(loan.lastPayment);
    if (usable) {
        LastLoan = loan;
    } else {
        LastLoan.reset();
    }
}

bool Calculator::AcceptSetupCosts(const std::string& text) {
    CostReading costs =
        ReadCost(text, "Stiftelsesomkostningerne skal være et tal (f.eks. 500 eller 499.50)",
                 "Stiftelsesomkostningerne kan ikke være negative");
    if (costs.problem.empty() && LastLoan && costs.value >= LastLoan->principal)
        costs.problem = CostsLeaveNothing(costs.value, LastLoan->principal);
    if (!costs.problem.empty()) {
        ShowProblem(costs.problem);
        return false;
    }
    SetupCosts = costs.value;
    return true;
}

bool Calculator::AcceptFee(const std::string& text) {
    const CostReading fee =
        ReadCost(text, "Gebyret pr. ydelse skal være et tal (f.eks. 25 eller 29.95)",
                 "Gebyret pr. ydelse kan ikke være negativt");
    if (!fee.problem.empty()) {
        ShowProblem(fee.problem);
        return false;
    }
    FeePerPayment = fee.value;
    return true;
}

LineList Calculator::CostLines() const {
    if (!LastLoan) return {"Der er intet beregnet lån: udfyld først tre af felterne i formularen."};
    const ComputedLoan& loan = *LastLoan;
    // Costs kept from an earlier, larger loan.
    if (SetupCosts >= loan.principal) return {CostsLeaveNothing(SetupCosts, loan.principal) + "."};

    const CostFigures figures = ComputeCostFigures(loan, SetupCosts, FeePerPayment);
    const std::string perYear = std::to_string(loan.paymentsPerYear) +
                                (loan.paymentsPerYear == 1 ? " ydelse" : " ydelser") + " pr. år";
    LineList lines = {
        Line("Afbetalingsbeløb", Amount(loan.principal)),
        Line("Antal ydelser", IntToText(loan.count, 9) + "      (" + perYear + ")"),
        Line("Ydelsens størrelse", Amount(loan.payment)),
    };
    if (fabsl(loan.lastPayment - loan.payment) >= 0.005L)
        lines.push_back(Line("Sidste ydelse", Amount(loan.lastPayment)));
    lines.insert(lines.end(),
                 {
                     Line("Stiftelsesomkostninger", Amount(SetupCosts)),
                     Line("Gebyr pr. ydelse", Amount(FeePerPayment)),
                     " ",
                     Line("Samlet kreditbeløb", Amount(figures.amountOfCredit)),
                     Line("Samlet tilbagebetalingsbeløb", Amount(figures.totalToRepay)),
                     Line("Samlede kreditomkostninger", Amount(figures.totalCost)),
                     Line("Debitorrente p.a.", Percent(figures.borrowingRate)),
                 });
    const std::string withCosts =
        figures.rateTooLarge
            ? "for stor til at vises (over " +
                  WithoutLeadingSpaces(RealToText(kLargestShownRate, 12, 0)) + " %)"
            : Percent(figures.rateWithCosts);
    lines.push_back(Line("ÅOP med omkostninger", withCosts) +
                    "   (uden omkostninger: " + PlainAmountText(figures.rateWithoutCosts) + " %)");
    return lines;
}
