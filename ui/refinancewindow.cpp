/*
 * Takes an old loan and a new one from the user and computes the omlægning again as values are
 * accepted. FillInputs and ChooseKind put values into the boxes; Compute reads them back through
 * bound_ and ends in ShowRefinance or ShowRefusal. computedInputs_ and refinance_ are replaced
 * together on success, so copying and printing have a matching pair even while a refusal is shown.
 * computedState_ holds the inputs of the last attempt, refused or not, so that leaving an
 * unchanged box computes nothing.
 */
#include "ui/refinancewindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "engine/offer/offer_texts.h"
#include "engine/refinance/refinance_texts.h"
#include "output/refinance_report.h"
#include "output/report_actions.h"
#include "ui/extra_payments_input.h"
#include "ui/fonts.h"
#include "ui/form_scrolling.h"
#include "ui/key_figures.h"
#include "ui/offer_boxes.h"
#include "ui/radio_choice.h"
#include "ui/refinance_chart_series.h"
#include "ui/report_view.h"
#include "ui/result_notice.h"
#include "ui_refinancewindow.h"

namespace {

using offer::OfferField;
using refinance::RefinanceField;
using refinance::RefinanceInputs;

// The boxes are found by plain numbers. The old loan and the redemption use RefinanceField's, the
// new loan and the tax OfferField's, so a number means something only together with the InputBoxes
// it is looked up in.
constexpr int Code(RefinanceField field) { return static_cast<int>(field); }

// Binds a box to a member of the old loan inside the inputs. The pointer leads into the object
// passed in and is valid no longer than that object.
template <auto Member>
BoxValue OldMember(RefinanceInputs& inputs) {
    return &(inputs.old.*Member);
}

// The order is that of the rows on the form, and FormActivate relies on it: row 0, the date, is
// where each opening starts.
std::vector<BoxRow<RefinanceInputs>> OldLoanRows() {
    using refinance::OldLoan;
    return {
        {{Code(RefinanceField::Date), "Omlægningsdato (dd.mm.åååå):", "Omlægningsdato",
          "Den terminsdato, hvor det gamle lån indfries. Terminens ydelse er betalt, og det nye "
          "lån udbetales samme dag."},
         MemberOf<&RefinanceInputs::date>},
        {{Code(RefinanceField::OldBalance), "Restgæld efter terminen (kr):", "Restgæld",
          "Det gamle låns restgæld, lige efter terminen på omlægningsdatoen.",
          offer::kAmountDecimals},
         OldMember<&OldLoan::balance>},
        {{Code(RefinanceField::OldNominalRate),
          "Kuponrente (% om året):", "Det gamle låns kuponrente",
          "Det gamle låns nominelle rente i procent om året.", offer::kRateDecimals},
         OldMember<&OldLoan::nominalRate>},
        {{Code(RefinanceField::OldTermsPerYear),
          "Terminer pr. år:", "Det gamle låns terminer pr. år", "1, 2, 4 eller 12."},
         OldMember<&OldLoan::termsPerYear>},
        {{Code(RefinanceField::OldPayMonthly), "Betaling pr. måned (kun med 4 terminer)",
          "Det gamle lån betales pr. måned", "Hver termins ydelse betales i tre månedlige dele."},
         OldMember<&OldLoan::payMonthly>},
        {{Code(RefinanceField::OldLastTermDate), "Sidste terminsdato (dd.mm.åååå):",
          "Sidste terminsdato", "Datoen for det gamle låns sidste termin, f.eks. 01.10.2049."},
         OldMember<&OldLoan::lastTermDate>},
        {{Code(RefinanceField::OldContribution),
          "Bidragssats (% om året):", "Det gamle låns bidragssats",
          "Bidraget i procent om året af restgælden.", offer::kRateDecimals},
         OldMember<&OldLoan::contribution>},
        {{Code(RefinanceField::OldYearsWithoutRepayment), "År uden afdrag tilbage:",
          "Det gamle låns år uden afdrag", "Hele år uden afdrag fra omlægningsdatoen."},
         OldMember<&OldLoan::yearsWithoutRepayment>},
        {{Code(RefinanceField::OldContributionNoRepayment),
          "Bidragssats uden afdrag (% om året):", "Det gamle låns bidragssats uden afdrag",
          "Bidraget i årene uden afdrag.", offer::kRateDecimals},
         OldMember<&OldLoan::contributionNoRepayment>},
        {{Code(RefinanceField::OldRegisteredPrincipal),
          "Pantebrevets tinglyste hovedstol (kr):", "Tinglyst hovedstol",
          "Det gamle pantebrevs hovedstol. Tinglysningsafgiftens procent betales kun af det, det "
          "nye lån er større.",
          offer::kAmountDecimals},
         OldMember<&OldLoan::registeredPrincipal>},
    };
}

std::vector<BoxRow<RefinanceInputs>> RedemptionRows() {
    return {
        {{Code(RefinanceField::BuyBackKurs), "Kurs ved opkøb:", "Kurs ved opkøb",
          "Obligationernes kurs, højst 100. Kurtagen er det nye låns.", offer::kRateDecimals},
         MemberOf<&RefinanceInputs::buyBackKurs>},
        {{Code(RefinanceField::RedemptionFee), "Indfrielsesgebyr (kr):", "Indfrielsesgebyr",
          "Långivers gebyr for at indfri det gamle lån, i kroner.", offer::kAmountDecimals},
         MemberOf<&RefinanceInputs::redemptionFee>},
    };
}

// The rounding step stands where the loan offer has its hovedstol, and is
// named by the hovedstol's field.
std::vector<BoxRow<RefinanceInputs>> NewLoanRows() {
    std::vector<BoxRow<RefinanceInputs>> rows{
        {{static_cast<int>(OfferField::Principal),
          "Hovedstol rundes op til (kr):", "Afrunding af hovedstol",
          "1, 100 eller 1000. Den nye hovedstol er det mindste hele antal af dette beløb, hvis "
          "provenu dækker indfrielsen."},
         MemberOf<&RefinanceInputs::roundingStep>}};
    // These rows are written for OfferInputs; Lifted makes them work on the newLoan inside
    // RefinanceInputs.
    for (const BoxRow<offer::OfferInputs>& boxRow : OfferBoxRows(
             {OfferField::NominalRate, OfferField::Years, OfferField::TermsPerYear,
              OfferField::PayMonthly, OfferField::Kurs, OfferField::Brokerage, OfferField::Fees,
              OfferField::RegistrationFee, OfferField::RegistrationRate, OfferField::Contribution,
              OfferField::ContributionNoRepayment, OfferField::YearsWithoutRepayment}))
        rows.push_back(Lifted(boxRow, &RefinanceInputs::newLoan));
    return rows;
}

// The tax boxes stand in a group of their own but write into newLoan, like the new loan's boxes.
// ChooseKind has to leave them out for that reason.
std::vector<BoxRow<RefinanceInputs>> TaxRows() {
    std::vector<BoxRow<RefinanceInputs>> rows;
    for (const BoxRow<offer::OfferInputs>& boxRow :
         OfferBoxRows({OfferField::TaxShare, OfferField::Borrowers}))
        rows.push_back(Lifted(boxRow, &RefinanceInputs::newLoan));
    return rows;
}

offer::Date Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

}  // namespace

// Compute uses bound_, extras_, kinds_ and scrolling_, so these are made before the first inputs
// are filled in and computed at the end.
TOmlaegning::TOmlaegning(ReportActions& report, QWidget* owner)
    : TModalWindow(owner),
      report_(report),
      ui_(std::make_unique<Ui::TOmlaegning>()),
      notice_(new ResultNotice(this)) {
    ui_->setupUi(this);
    shown_ = std::make_unique<KeyFiguresShown>(
        KeyFiguresShown::Parts{ui_->Problem,
                               ui_->FigureGroup,
                               ui_->KeyFigures,
                               {ui_->YearTable},
                               {ui_->CopyButton, ui_->PrintButton, ui_->ChartButton},
                               notice_});
    setFont(TextFont());
    constexpr int kTableColumns = 90;
    tableWidth_ = ui_->YearTable->WidthForColumns(kTableColumns);
    BuildInputs();
    extras_ =
        new ExtraPaymentsInput({ui_->ExtraDate, ui_->ExtraAmount, ui_->ExtraKurs, ui_->ShorterTerm,
                                ui_->LowerPayment, ui_->AddExtra, ui_->ExtraList, ui_->RemoveExtra},
                               this);
    // The list is passed as the current control, so that a problem with one of its payments is the
    // one shown when there are several.
    connect(extras_, &ExtraPaymentsInput::Changed, this, [this] { Compute(extras_->List()); });
    // Text that cannot be read as a payment is refused without computing; computedState_ and the
    // last result stay as they are.
    connect(
        extras_, &ExtraPaymentsInput::Unreadable, this,
        [this](const std::string& line, QWidget* control) { ShowRefusal(line, control, control); });
    ChainTabOrder();
    TabReachesTheCheckedOnly({ui_->AtPar, ui_->BuyBack});
    for (QRadioButton* way : {ui_->AtPar, ui_->BuyBack})
        connect(way, &QRadioButton::toggled, this, [this, way](bool checked) {
            // Switching makes both buttons emit toggled, one of them unchecked; this lets the
            // switch compute once.
            if (!checked) return;
            FitChoices();
            Compute(way);
        });
    kinds_ = new KindChoice(
        ui_->Realkredit, ui_->Bank, [this](offer::LoanKind kind) { ChooseKind(kind); }, this);
    AddTableKey(*this, [this] { return ui_->YearTable; });
    scrolling_ = new FormScrolling(ui_->Scroll);
    connect(ui_->CopyButton, &QPushButton::clicked, this, &TOmlaegning::CopyClick);
    connect(ui_->PrintButton, &QPushButton::clicked, this, &TOmlaegning::PrintClick);
    connect(ui_->ChartButton, &QPushButton::clicked, this, &TOmlaegning::ChartClick);
    connect(ui_->CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    FillInputs(refinance::DefaultInputs(Today()));
    // No control is current yet, so if there were several problems the first would be shown.
    Compute(nullptr);
}

TOmlaegning::~TOmlaegning() = default;

void TOmlaegning::BuildInputs() {
    // Below the two radio buttons of the redemption.
    constexpr int kRedemptionFirstRow = 2;
    oldBoxes_ = new InputBoxes(ui_->OldGroup);
    redemptionBoxes_ = new InputBoxes(ui_->RedemptionGroup, kRedemptionFirstRow);
    newBoxes_ = new InputBoxes(ui_->NewGroup);
    taxBoxes_ = new InputBoxes(ui_->HouseholdGroup);
    // The order here is the order in which Compute reads the groups, and so decides which
    // unreadable box is named when none of them is the current one.
    const std::pair<InputBoxes*, std::vector<BoxRow<RefinanceInputs>>> groups[] = {
        {oldBoxes_, OldLoanRows()},
        {redemptionBoxes_, RedemptionRows()},
        {newBoxes_, NewLoanRows()},
        {taxBoxes_, TaxRows()},
    };
    for (const auto& [boxes, rows] : groups) {
        // All four groups are bound to the same RefinanceInputs type, so one object collects what
        // they hold.
        bound_.emplace_back(*boxes).Add(rows);
        // Enter computes even when nothing has changed, so the outcome is shown again; leaving a
        // box computes only after a change.
        connect(boxes, &InputBoxes::Entered, this, &TOmlaegning::Compute);
        connect(boxes, &InputBoxes::Left, this, &TOmlaegning::ComputeIfChanged);
        connect(boxes, &InputBoxes::Toggled, this, [this](QWidget* check) {
            FitChoices();
            Compute(check);
        });
    }
}

// The old loan, its redemption, the new loan's kind, boxes and ekstraordinære
// afdrag, the tax, then the figures, the table and the buttons.
void TOmlaegning::ChainTabOrder() {
    std::vector<QWidget*> chain = oldBoxes_->TabChain();
    const auto append = [&chain](const std::vector<QWidget*>& controls) {
        chain.insert(chain.end(), controls.begin(), controls.end());
    };
    append({ui_->AtPar, ui_->BuyBack});
    append(redemptionBoxes_->TabChain());
    append({ui_->Realkredit, ui_->Bank});
    append(newBoxes_->TabChain());
    append(extras_->TabChain());
    append(taxBoxes_->TabChain());
    for (QWidget* widget :
         {static_cast<QWidget*>(ui_->KeyFigures), static_cast<QWidget*>(ui_->YearTable),
          static_cast<QWidget*>(ui_->CopyButton), static_cast<QWidget*>(ui_->PrintButton),
          static_cast<QWidget*>(ui_->ChartButton), static_cast<QWidget*>(ui_->CloseButton)})
        chain.push_back(widget);
    // Each call links one pair, so the chain has to be complete before this loop.
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

// Beside the inputs where the window is wide enough for both and 90
// characters of the table; below them on a narrow screen, where the table
// scrolls sideways within itself, so that a key figure's label and value are
// seen together.
void TOmlaegning::ArrangeColumns() {
    // Both layouts take their margins from the window's width, so they are added up.
    const QMargins margins = layout()->contentsMargins() + ui_->contentsLayout->contentsMargins();
    int inputs = 0;
    for (const QGroupBox* group : {ui_->OldGroup, ui_->RedemptionGroup, ui_->KindGroup,
                                   ui_->NewGroup, ui_->ExtraGroup, ui_->HouseholdGroup})
        inputs = std::max(inputs, group->sizeHint().width());
    // With margins of 10 on each side, inputs 400 wide, a spacing of 10, a table of 700 and a
    // scroll bar of 15, the limit is 1145: at that width the columns stand side by side, at 1144
    // one below the other. The scroll bar counts even while it is hidden, so that its appearing
    // does not narrow the table.
    const int beside = margins.left() + inputs + ui_->contentsLayout->spacing() + tableWidth_ +
                       margins.right() + ui_->Scroll->verticalScrollBar()->sizeHint().width();
    const bool wide = width() >= beside;
    ui_->contentsLayout->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Below the inputs the minimum must go, or the table would keep the contents wider than the
    // window.
    ui_->YearTable->setMinimumWidth(wide ? tableWidth_ : 0);
}

void TOmlaegning::resizeEvent(QResizeEvent* event) {
    TModalWindow::resizeEvent(event);
    ArrangeColumns();
}

// Each opening starts in the first box, with what was there before.
void TOmlaegning::FormActivate() {
    // Selecting the text lets the first key typed replace the old date.
    QLineEdit* first = oldBoxes_->Edit(0);
    first->setFocus();
    first->selectAll();
}

// Esc closes the window, as "Luk" does.
void TOmlaegning::keyPressEvent(QKeyEvent* event) {
    // Esc with a modifier is left to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ui_->CloseButton->click();
        return;
    }
    TModalWindow::keyPressEvent(event);
}

// The new loan's defaults of `kind`, without ekstraordinære afdrag; the old
// loan and the tax stay.
void TOmlaegning::ChooseKind(offer::LoanKind kind) {
    // Of these inputs newLoan gets the defaults of `kind`; the rest keeps its initial values. The
    // rounding step has its box among the new loan's, so it returns to its initial value as well.
    RefinanceInputs inputs;
    inputs.newLoan = offer::DefaultInputs(kind, Today());
    // Filling the other groups would overwrite the old loan and the redemption, and the tax boxes
    // too, since they also read from newLoan.
    for (const Boxes& boxes : bound_)
        if (&boxes.Boxes() == newBoxes_) boxes.Fill(inputs);
    extras_->SetPayments(inputs.newLoan.extraPayments);
    FitChoices();
    Compute(kinds_->Button(kind));
}

void TOmlaegning::FillInputs(const RefinanceInputs& inputs) {
    for (const Boxes& boxes : bound_) boxes.Fill(inputs);
    extras_->SetPayments(inputs.newLoan.extraPayments);
    const bool atPar = inputs.redemption == refinance::Redemption::AtPar;
    for (QRadioButton* way : {ui_->AtPar, ui_->BuyBack}) {
        // Without the blocker, a change here would run Compute while the kind shown is still the
        // previous one.
        const QSignalBlocker quiet(way);
        way->setChecked((way == ui_->AtPar) == atPar);
    }
    kinds_->Show(inputs.newLoan.kind);
    FitChoices();
}

// What may be typed follows what is chosen: paying monthly needs 4 terms, the
// tinglysning's amounts the tinglysning, the kurs of the bonds their buying
// back; the new loan's rate is named by its kind.
void TOmlaegning::FitChoices() {
    const auto old = [this](RefinanceField field) { return oldBoxes_->ControlOf(Code(field)); };
    // The casts rely on the rows: the terms box must be a QLineEdit and the monthly choice a
    // QCheckBox, here and for the new loan below.
    FitMonthlyChoice(*static_cast<QLineEdit*>(old(RefinanceField::OldTermsPerYear)),
                     *static_cast<QCheckBox*>(old(RefinanceField::OldPayMonthly)));
    const auto loan = [this](OfferField field) {
        return newBoxes_->ControlOf(static_cast<int>(field));
    };
    FitMonthlyChoice(*static_cast<QLineEdit*>(loan(OfferField::TermsPerYear)),
                     *static_cast<QCheckBox*>(loan(OfferField::PayMonthly)));
    EnableRegistrationAmounts(*newBoxes_);
    NameTheRate(*newBoxes_, kinds_->Kind());
    redemptionBoxes_->ControlOf(Code(RefinanceField::BuyBackKurs))
        ->setEnabled(ui_->BuyBack->isChecked());
}

void TOmlaegning::ComputeIfChanged(const QWidget* current) {
    // The comparison is with the last attempt, not the last success, so a refused value that is
    // left untouched is not refused a second time.
    if (InputState() != computedState_) Compute(current);
}

void TOmlaegning::Compute(const QWidget* current) {
    // What the computation shows or hides moves the controls: the one with
    // the focus is brought into view again once they have moved.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this)
        scrolling_->BringIntoView(focus);
    // A number of terms accepted with Enter comes straight here, so the choices that depend on it
    // are fitted before anything is read.
    FitChoices();
    // Taken after the fitting, which may change what the controls show, and before the early
    // returns, so that a refused attempt counts too.
    computedState_ = InputState();
    RefinanceInputs inputs;
    // The kind and the redemption are radio buttons outside bound_, so they are read by hand.
    inputs.newLoan.kind = kinds_->Kind();
    inputs.redemption =
        ui_->BuyBack->isChecked() ? refinance::Redemption::BuyBack : refinance::Redemption::AtPar;
    // The first unreadable box is kept unless the current one is unreadable too. If the date and
    // the new loan's rate are both unreadable, accepting the rate names the rate, while accepting
    // some other box names the date.
    std::optional<std::pair<const InputBoxes*, int>> unreadable;
    for (const Boxes& boxes : bound_) {
        const std::optional<int> row = boxes.Read(inputs, current);
        const bool isCurrent = row && boxes.Boxes().Control(*row) == current;
        if (row && (!unreadable || isCurrent)) unreadable = {{&boxes.Boxes(), *row}};
    }
    // The payments are kept by extras_, not by a box, and so are not part of what bound_ reads.
    inputs.newLoan.extraPayments = extras_->Payments();
    if (unreadable) {
        const auto& [boxes, row] = *unreadable;
        ShowRefusal(boxes->UnreadableLine(row), boxes->Edit(row), current);
        return;
    }
    const refinance::RefinanceOutcome outcome = refinance::ComputeRefinance(inputs);
    if (!outcome.refinance) {
        // As with unreadable boxes, the current control's own problem goes before the first in the
        // list. An outcome without a refinance must bring at least one problem, since front() is
        // taken otherwise.
        const auto own = std::find_if(
            outcome.problems.begin(), outcome.problems.end(),
            [&](const refinance::RefinanceProblem& p) { return ControlOf(p) == current; });
        const refinance::RefinanceProblem& problem =
            own != outcome.problems.end() ? *own : outcome.problems.front();
        // ControlOf can point to the list as a whole only, so the payment in question is chosen in
        // it.
        if (problem.field == RefinanceField::NewLoan &&
            problem.newLoan.field == OfferField::ExtraPayment)
            extras_->Choose(problem.newLoan.extraPayment);
        ShowRefusal(problem.message, ControlOf(problem), current);
        return;
    }
    // Set after the last refusal is ruled out, just before refinance_, so that the report never
    // mixes new inputs with older figures.
    computedInputs_ = inputs;
    ShowRefinance(*outcome.refinance);
}

void TOmlaegning::ShowRefinance(const refinance::Refinance& refinance) {
    // The copy is what the report and the chart use later; a refusal leaves it in place.
    refinance_ = refinance;
    shown_->Show(refinance::KeyFigureItems(refinance), {refinance::YearTableLines(refinance)});
}

void TOmlaegning::ShowRefusal(const std::string& message, QWidget* refused,
                              const QWidget* current) {
    shown_->ShowRefusal(message, refused, current);
}

bool TOmlaegning::ShowsRefusal() const { return shown_->ShowsRefusal(); }

// Has to cover everything Compute reads. An input left out here could be changed and its box left
// without a new computation.
QStringList TOmlaegning::InputState() const {
    QStringList state{QString::number(ui_->BuyBack->isChecked()),
                      QString::number(static_cast<int>(kinds_->Kind()))};
    for (const Boxes& boxes : bound_) state << boxes.Boxes().State();
    for (const offer::ExtraPayment& payment : extras_->Payments())
        state << QString::fromStdString(offer::ExtraPaymentText(payment));
    return state;
}

// Finds the control to mark for a problem. A field of the new loan may stand among its own boxes
// or the tax ones, so both are searched, relying on a null answer where the field has no box.
QWidget* TOmlaegning::ControlOf(const refinance::RefinanceProblem& problem) const {
    switch (problem.field) {
    case RefinanceField::NewLoan: {
        if (problem.newLoan.field == OfferField::ExtraPayment) return extras_->List();
        const int field = static_cast<int>(problem.newLoan.field);
        if (QWidget* control = newBoxes_->ControlOf(field)) return control;
        if (QWidget* control = taxBoxes_->ControlOf(field)) return control;
        // The first term date follows the omlægning's.
        return oldBoxes_->ControlOf(Code(RefinanceField::Date));
    }
    // The new principal is computed, not typed, so a problem with it points to the rounding step,
    // whose box carries the number of the hovedstol's field.
    case RefinanceField::RoundingStep:
    case RefinanceField::NewPrincipal:
        return newBoxes_->ControlOf(static_cast<int>(OfferField::Principal));
    case RefinanceField::BuyBackKurs:
    case RefinanceField::RedemptionFee: return redemptionBoxes_->ControlOf(Code(problem.field));
    default: return oldBoxes_->ControlOf(Code(problem.field));
    }
}

Report TOmlaegning::RefinanceReport() const {
    // Empty until a first computation has succeeded.
    return refinance_ ? BuildRefinanceReport(computedInputs_, *refinance_) : Report{};
}

// A value typed but not yet accepted (a button's Alt key leaves the focus in
// its box) is accepted first: the actions take what the boxes show, or the
// last omlægning computed when a value is refused.
bool TOmlaegning::AcceptPendingValue() {
    // The control with the focus is passed as the current one, so if its pending value is refused,
    // that is the refusal shown.
    ComputeIfChanged(QApplication::focusWidget());
    return refinance_.has_value();
}

void TOmlaegning::CopyClick() {
    if (AcceptPendingValue()) report_.CopyOther(RefinanceReport());
}

void TOmlaegning::PrintClick() {
    if (AcceptPendingValue()) report_.PrintOther(RefinanceReport(), *this);
}

void TOmlaegning::ChartClick() {
    // refinance_ may be dereferenced because AcceptPendingValue has just found a value in it.
    // After a refusal the chart shows the last omlægning computed.
    if (AcceptPendingValue()) emit ChartRequested(RefinanceChart(*refinance_));
}
