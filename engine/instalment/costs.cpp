#include <cmath>

#include "engine/instalment/calculator.h"
#include "engine/instalment/cost_figures.h"
#include "engine/instalment/cost_text.h"
#include "engine/instalment/formulas.h"
#include "engine/numbers/annual_cost.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"

namespace {

// The captions stand in one column this wide, the amounts in the next.
constexpr std::size_t kCaptionWidth = 34;

const char* const kNoFrequency = "Vælg først antal ydelser pr. år i menuen Afbetaling.";
const char* const kNoLoan = "Der er intet beregnet lån: udfyld først tre af felterne i formularen.";

// The captions of the figures a screen reader is told after each Enter.
const char* const kCreditCaption = "Samlet kreditbeløb";
const char* const kRepayCaption = "Samlet tilbagebetalingsbeløb";
const char* const kCostCaption = "Samlede kreditomkostninger";
const char* const kRateCaption = "ÅOP";

std::string Line(const std::string& caption, const std::string& value) {
    std::string line = caption + ":";
    // Characters, not bytes: the captions hold letters such as Å and ø.
    const std::size_t width = CharacterCount(line);
    if (width < kCaptionWidth) line.append(kCaptionWidth - width, ' ');
    return line + value;
}

std::string Amount(long double x) { return RealToText(x, 12, 2); }
std::string Percent(long double x) { return RealToText(x, 12, 2) + " %"; }
std::string WholeKroner(long double x) { return WithoutLeadingSpaces(RealToText(x, 0, 0)); }

// A box of the window: how its problems name it.
struct CostBox {
    const char* notAnAmount;
    const char* name;  // as the subject of "skal være mellem ..."
};
const CostBox kSetupCostsBox = {
    "Stiftelsesomkostningerne skal være et tal (f.eks. 500 eller 499.50)",
    "Stiftelsesomkostningerne"};
const CostBox kFeeBox = {"Gebyret pr. ydelse skal være et tal (f.eks. 25 eller 29.95)",
                         "Gebyret pr. ydelse"};

// The amount of a box's text, or a problem text for what is refused.
struct CostReading {
    long double value = 0;
    std::string problem;
};

CostReading ReadCost(const std::string& text, const CostBox& box) {
    const CostTextReading reading = ReadCostText(text);
    if (reading.kind == CostTextReading::Kind::NotAnAmount) return {0, box.notAnAmount};
    if (reading.kind == CostTextReading::Kind::Negative || reading.value > kLargestAmount)
        return {0, std::string(box.name) + " skal være mellem 0 og " + WholeKroner(kLargestAmount) +
                       " kr."};
    return {reading.value, {}};
}

// The set-up costs may leave no less than 0.01 kr. to pay out: in whole øre,
// the principal less one øre, rounded down. (A millionth of an øre covers the
// binary representation of typed amounts.)
long double LargestSetupCostsInOere(long double principal) {
    return floorl(principal * 100 - 1 + 1e-6L);
}

bool LeavesCredit(long double setupCosts, long double principal) {
    return setupCosts * 100 <= LargestSetupCostsInOere(principal) + 1e-6L;
}

std::string SetupCostsTooLarge(long double principal) {
    return "Stiftelsesomkostningerne må højst være " +
           PlainAmountText(LargestSetupCostsInOere(principal) / 100) +
           " kr., så mindst 0.01 kr. udbetales.";
}

// Why a solved loan gives no figures, or nothing when it gives them. The table
// holds the payments the window goes by: a table cut short holds too few.
std::string LoanProblemText(const ComputedLoan& loan, bool growthGuardTripped,
                            const std::vector<TableRow>& rows) {
    if (!rows.empty() && rows.back().payment < loan.count)
        return "Ingen ÅOP: tabellen stopper ved ydelse nr. " + std::to_string(rows.back().payment) +
               ", fordi tallene blev for store.";
    if (growthGuardTripped || !std::isfinite(loan.principal) || !std::isfinite(loan.payment) ||
        !std::isfinite(loan.lastPayment))
        return "Ingen ÅOP: lånets ydelser er for store til at regne med.";
    if (loan.lastPayment <= 0)
        return "Ingen ÅOP: sidste ydelse er " + PlainAmountText(loan.lastPayment) +
               " (lånet er betalt tilbage før den).";
    if (loan.count < 1 || loan.paymentsPerYear < 1 || loan.principal <= 0 || loan.payment < 0)
        return "Ingen ÅOP: lånet har ingen ydelser at regne med.";
    return {};
}

}  // namespace

// The payments as the table runs them, the last one as its row has it; a
// course too long for a table by the table's rule.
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
    LoanProblem = LoanProblemText(loan, balance.guardTripped, TableRows);
    if (LoanProblem.empty()) {
        LastLoan = loan;
    } else {
        LastLoan.reset();
    }
}

bool Calculator::AcceptSetupCosts(const std::string& text) {
    CostReading costs = ReadCost(text, kSetupCostsBox);
    if (costs.problem.empty() && LastLoan && !LeavesCredit(costs.value, LastLoan->principal))
        costs.problem = SetupCostsTooLarge(LastLoan->principal);
    if (!costs.problem.empty()) {
        ShowProblem(costs.problem);
        return false;
    }
    SetupCosts = costs.value;
    return true;
}

bool Calculator::AcceptFee(const std::string& text) {
    const CostReading fee = ReadCost(text, kFeeBox);
    if (!fee.problem.empty()) {
        ShowProblem(fee.problem);
        return false;
    }
    FeePerPayment = fee.value;
    return true;
}

LineList Calculator::CostLines() const {
    if (PaymentsPerYear < 1) return {kNoFrequency};
    if (!LastLoan) return {LoanProblem.empty() ? kNoLoan : LoanProblem};
    const ComputedLoan& loan = *LastLoan;
    // Costs kept from an earlier, larger loan.
    if (!LeavesCredit(SetupCosts, loan.principal)) return {SetupCostsTooLarge(loan.principal)};

    const CostFigures figures = ComputeCostFigures(loan, SetupCosts, FeePerPayment);
    const std::string perYear = std::to_string(loan.paymentsPerYear) +
                                (loan.paymentsPerYear == 1 ? " ydelse" : " ydelser") + " pr. år";
    LineList lines = {
        Line("Afbetalingsbeløb", Amount(loan.principal)),
        Line("Antal ydelser", IntToText(loan.count, 9) + "      (" + perYear + ")"),
        Line("Ydelsens størrelse", Amount(loan.payment)),
    };
    if (LastPaymentCorrected(loan))
        lines.push_back(Line("Sidste ydelse", Amount(loan.lastPayment)));
    const std::string rate = figures.rateTooLarge ? "for stor til at vises (over " +
                                                        WholeKroner(kLargestShownRate) + " %)"
                                                  : Percent(figures.rateWithCosts);
    lines.insert(lines.end(),
                 {
                     Line("Stiftelsesomkostninger", Amount(SetupCosts)),
                     Line("Gebyr pr. ydelse", Amount(FeePerPayment)),
                     " ",
                     Line(kCreditCaption, Amount(figures.amountOfCredit)),
                     Line(kRepayCaption, Amount(figures.totalToRepay)),
                     Line(kCostCaption, Amount(figures.totalCost)),
                     Line("Debitorrente p.a.", Percent(figures.borrowingRate)),
                     Line("Effektiv rente uden omkostninger", Percent(figures.rateWithoutCosts)),
                     Line(kRateCaption, rate),
                 });
    return lines;
}

// The lines of the key figures with their blanks closed up, or the one line
// that says why there are none.
std::string Calculator::CostNotice() const {
    const LineList lines = CostLines();
    if (lines.size() == 1) return lines.front();
    std::string notice;
    for (const std::string& line : lines) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string caption = line.substr(0, colon);
        if (caption != kCreditCaption && caption != kRepayCaption && caption != kCostCaption &&
            caption != kRateCaption)
            continue;
        if (!notice.empty()) notice += ". ";
        notice += caption + ": " + WithoutLeadingSpaces(line.substr(colon + 1));
    }
    return notice + ".";
}
