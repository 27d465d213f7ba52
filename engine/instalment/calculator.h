// The calculator: the one state of a calculation and every operation on it.
//
// The state is plain data named as the rest of the program names it (Fields,
// TargetField, TableLines, ...). The operations are grouped by source file:
//   calculator.cpp    frequency choice, start and clearing of a calculation
//   formulas.cpp      growth factor and the annuity formulas (free functions,
//                     formulas.h), and the record of their guards in the state
//   input.cpp         acceptance and checking of typed input
//   schedule.cpp      the term-by-term table and the row lookup
//   solvers.cpp       solving for the missing quantity
//   rate_search.cpp   the interest-rate search
//   form_actions.cpp  what the instalment form's keys and buttons do
//   costs.cpp         set-up costs and fees, and the annual rate with them
// The instalment form is reached only through FormPort, problems only through
// ProblemSink, so all of this runs and is tested without any window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/instalment/cost_figures.h"
#include "engine/instalment/fields.h"
#include "engine/instalment/form_port.h"

namespace formula {
struct Result;
}

using LineList = std::vector<std::string>;

// A row of the schedule table as the numbers it was written from: the totals
// of the payments and of the interest up to and including payment `payment`,
// and the balance after it. Payment 0 is the opening line with the principal.
struct TableRow {
    std::int32_t payment = 0;
    long double total = 0;
    long double interest = 0;
    long double balance = 0;
};

// Months per term for a = 5 - FrequencyChoice: 12, 6, 3, 1 for a = 4, 3, 2, 1.
std::int32_t MonthsPerTerm(std::int32_t a);

// The field's value (its last term, for a whole-number field) lies within its
// limits; a value that is not a number does not.
bool WithinLimits(const Felter& f);

class Calculator {
public:
    Calculator();
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // Until these are attached the calculator changes nothing on screen and
    // shows no problems.
    void AttachForm(FormPort& form);
    void AttachProblemSink(ProblemSink& sink);

    // --- State -------------------------------------------------------------
    std::array<Felter, FIELD_TABLE_SIZE> Fields{};
    std::int32_t FieldCount = 0;
    std::int32_t TargetField = 0;
    std::int32_t CurrentField = 0;
    std::int32_t ExitCount = 0;
    std::int32_t FrequencyChoice = 0;
    std::int32_t PaymentsPerYear = 0;
    std::int32_t InterestPeriodsPerYear = 0;
    std::string InputText;
    std::string ErrorText;
    std::string RateSummary;
    std::string TotalSummary;
    std::string InterestSummary;
    std::string LastPaymentSummary;
    bool ReadyToSolve = false;
    bool CalcBlocked = false;
    bool SolveError = false;
    bool TooLarge = false;
    LineList TableLines;
    // The rows of TableLines as numbers, the opening line first: built and
    // emptied together with TableLines.
    std::vector<TableRow> TableRows;
    LineList ReportLines;
    LineList GuideLines;
    // The loan of the last successful solve, while the form shows its results:
    // empty before, after a failed solve and once the summary is hidden.
    std::optional<ComputedLoan> LastLoan;
    // Why the last successful solve left no loan for "Omkostninger og ÅOP",
    // in one line; emptied together with LastLoan.
    std::string LoanProblem;
    // The costs of the window "Omkostninger og ÅOP", kept until the program ends.
    long double SetupCosts = 0;
    long double FeePerPayment = 0;

    // --- Frequency, start and clearing (calculator.cpp) ---------------------
    void SelectFrequency();
    void StartCalculation();
    void ClearKnownFlags();
    void ClearAll();
    std::string FrequencyText() const;
    void HideSummary();  // hides Label7..Label10, empties the table, forgets LastLoan

    // --- Formulas (formulas.cpp) -------------------------------------------
    // The formulas of formulas.h, recording their guards: TooLarge and
    // SolveError on every call, ErrorText when the guard trips.
    long double GrowthFactor(std::int32_t n, long double x);
    long double PresentValue(std::int32_t n, long double r, long double P);
    long double AnnuityPayment(std::int32_t n, long double A, long double r);
    long double RemainingBalance(std::int32_t n, long double A, long double r, long double P);
    long double PresentValueOfFields();

    // --- Input (input.cpp) -------------------------------------------------
    std::int32_t ParseTermRange(const std::string& text, Felter& f);
    bool CheckLimits();
    void AcceptInput();
    void UpdateReadiness();
    void RememberTargetValue();
    void ShowProblem(const std::string& text);
    void ShowFieldText(std::int32_t field, const std::string& text);

    // --- Schedule table (schedule.cpp) -------------------------------------
    void BuildScheduleTable();
    // Enter in the row-lookup box: appends one table line to the view or complains.
    void LookUpRow(const std::string& text);

    // --- Solving (solvers.cpp, rate_search.cpp) ----------------------------
    void Solve();
    void SolvePrincipal();
    void SolvePayment();
    void SolveCount();
    void SolveRate();

    // --- The instalment form's actions (form_actions.cpp) ------------------
    // Enter in the edit box of field k (1..4). Returns true when the Enter was
    // taken as the acceptance of the field.
    bool EnterInField(std::int32_t k);
    void ExitField(std::int32_t k);  // the focus left the edit box of field k
    void SolveFromFields();
    void ChooseTarget(std::int32_t k);  // radio button k became checked
    void ClearForm();                   // "Rens"
    void ShowWholeTable();              // "Tabel over forløbet"

    // --- Costs and the annual rate with them (costs.cpp) -------------------
    // Enter in the box of the set-up costs or of the fee per payment: reads and
    // checks the text and keeps an accepted amount. True when it was accepted.
    bool AcceptSetupCosts(const std::string& text);
    bool AcceptFee(const std::string& text);
    // The lines of "Omkostninger og ÅOP" for LastLoan with the kept costs, or
    // one line that says why there are none.
    LineList CostLines() const;
    // Its key figures as plain text, for a screen reader after each Enter.
    std::string CostNotice() const;

private:
    long double Record(const formula::Result& result);

    // Steps the solvers share.
    void ClearSummaries();
    void FailSolve(const char* message = "Fejl i inddata");
    bool InputsWithinLimits(std::int32_t target) const;
    void ShowSolvedField(std::int32_t field, const std::string& text);
    void ShowSummaries(long double r, long double total, long double interest);
    void RecordComputedLoan();
    void ClearTable();  // TableLines and TableRows

    FormPort* form_;
    ProblemSink* problems_;
    // Per field: Value (or the terms) is still the value that ValueText was
    // accepted or computed as. A refused text and a failed rate search write
    // the value but leave the text.
    std::array<bool, FIELD_TABLE_SIZE> valueMatchesText_{};
    // The text of the last problem shown, which a failed solve announces.
    std::string lastProblem_;
    // StartCalculation or ClearAll is moving the focus: those moves are no
    // exits from a box.
    bool ownFocusMove_ = false;
};
