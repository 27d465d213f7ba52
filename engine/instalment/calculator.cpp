/*
 * Starts, restarts and clears a calculation. SelectFrequency turns the chosen frequency into
 * payments per year and then runs StartCalculation, which forgets earlier input and results, makes
 * the principal the target and sets the limits of the four fields. ClearAll empties the boxes and
 * results but leaves the target and the limits alone. The form and the problem sink are reached
 * through pointers that start at do-nothing objects, so calls need no null check.
 */
#include "engine/instalment/calculator.h"

namespace {

// Stands in for the instalment form before it exists: changes nothing.
class NoForm final : public FormPort {
public:
    // Until a form is attached, its boxes read as empty.
    std::string EditText(Box) const override { return {}; }
    void SetEditText(Box, const std::string&) override {}
    void FocusEdit(Box) override {}
    void SelectEditText(Box) override {}
    void SetSummary(Summary, const std::string&) override {}
    void HideSummary(Summary) override {}
    void SetLookupVisible(bool) override {}
    void SetLookupEnabled(bool) override {}
    void CheckTarget(Field) override {}
    void SetTitles(const std::string&, const std::string&) override {}
    void ShowForm() override {}
    void ClearTableView() override {}
    void AppendTableView(const std::string&) override {}
    void ShowTableView(const std::vector<std::string>&) override {}
    void Announce(const std::string&) override {}
};

class NoProblemSink final : public ProblemSink {
public:
    void ShowProblem(const std::string&) override {}
};

NoForm noForm;
NoProblemSink noProblemSink;

std::string CountWith(std::int32_t count, const char* singular, const char* plural) {
    return std::to_string(count) + (count == 1 ? singular : plural);
}

}  // namespace

// The integer division takes off 1 for a = 3 and 4 and nothing below: 4 + 9 - 1 = 12, 3 + 4 - 1 =
// 6, 2 + 1 - 0 = 3.
std::int32_t MonthsPerTerm(std::int32_t a) { return a + (a - 1) * (a - 1) - a / 3; }

Calculator::Calculator() : form_(&noForm), problems_(&noProblemSink) {}

// Keeps the address alone, so the form must live as long as the calculator uses it.
void Calculator::AttachForm(FormPort& form) { form_ = &form; }

void Calculator::AttachProblemSink(ProblemSink& sink) { problems_ = &sink; }

void Calculator::SelectFrequency() {
    // Needs FrequencyChoice in 1..4: choice 3 gives a = 2, 3 months and 4 payments a year. Both
    // counts must be set before StartCalculation, which writes them into the title.
    PaymentsPerYear = 12 / MonthsPerTerm(5 - FrequencyChoice);
    InterestPeriodsPerYear = PaymentsPerYear;
    form_->SetLookupEnabled(false);
    StartCalculation();
    CalcBlocked = false;
}

// Its own focus moves, also that of the principal's target button, are no
// exits: a new calculation never solves or complains on its own.
void Calculator::StartCalculation() {
    ownFocusMove_ = true;
    ClearKnownFlags();
    HideSummary();
    ReadyToSolve = false;
    TargetField = FIELD_PRINCIPAL;
    FieldCount = 4;
    ExitCount = 0;
    form_->CheckTarget(Field::Principal);
    for (Box box : {Box::Count, Box::Payment, Box::Principal}) form_->SetEditText(box, "");
    form_->SetTitles("Afbetaling", FrequencyText());
    form_->ShowForm();

    Felter& rate = Fields[FIELD_RATE];
    rate.IsReal = true;
    // Percent per term, not a fraction: RecordComputedLoan divides the value by 100, so 0.001
    // stands for 0.00001.
    rate.MinValue = 0.001L;
    rate.MaxValue = 10000;
    rate.RangeText = "0.001..10000";

    Felter& count = Fields[FIELD_COUNT];
    count.IsReal = false;
    count.MaxTerm = 10000;
    count.RangeText = "10000";

    for (int k : {FIELD_PAYMENT, FIELD_PRINCIPAL}) {
        Felter& amount = Fields[k];
        amount.IsReal = true;
        amount.MinValue = 1;
        amount.MaxValue = kLargestAmount;
        // The text spells out the upper limit, so it has to change together with kLargestAmount.
        amount.RangeText = "1..10000000";
    }

    form_->SetEditText(Box::Rate, "");
    form_->FocusEdit(Box::Rate);
    ownFocusMove_ = false;
}

void Calculator::ClearKnownFlags() {
    // Runs over the whole table because StartCalculation calls this before it sets FieldCount,
    // which is still 0 the first time.
    for (int k = 1; k < FIELD_TABLE_SIZE; ++k) Fields[k].Known = false;
}

// Leaving a still filled box is no exit here: clearing never solves or
// complains.
void Calculator::ClearAll() {
    ownFocusMove_ = true;
    form_->SetEditText(Box::Rate, "");
    form_->FocusEdit(Box::Rate);
    ownFocusMove_ = false;
    for (Box box : {Box::Count, Box::Payment, Box::Principal, Box::Lookup}) {
        form_->SetEditText(box, "");
    }
    form_->SetLookupEnabled(false);
    ClearTable();
    LastLoan.reset();
    LoanProblem.clear();
    form_->ClearTableView();
    for (int k = 1; k <= FieldCount; ++k) Fields[k].Known = false;
    ExitCount = 0;
}

void Calculator::HideSummary() {
    for (Summary line : {Summary::Rate, Summary::Total, Summary::Interest, Summary::LastPayment}) {
        form_->HideSummary(line);
    }
    ClearTable();
    LastLoan.reset();
    LoanProblem.clear();
}

void Calculator::ClearTable() {
    TableLines.clear();
    TableRows.clear();
}

std::string Calculator::FrequencyText() const {
    return CountWith(PaymentsPerYear, " ydelse", " ydelser") + " pr. år     " +
           CountWith(InterestPeriodsPerYear, " rentetilskrivning", " rentetilskrivninger") +
           "  pr. år";
}

void Calculator::ShowProblem(const std::string& text) {
    // Kept here as well, so the text can be announced later even when the sink shows nothing.
    lastProblem_ = text;
    problems_->ShowProblem(text);
}

void Calculator::ShowFieldText(std::int32_t field, const std::string& text) {
    if (field >= FIELD_RATE && field <= FIELD_PRINCIPAL) {
        form_->SetEditText(FieldBox(field), text);
    }
}
