#include "ui/offerwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <algorithm>
#include <variant>

#include "engine/offer/offer_reader.h"
#include "engine/offer/offer_texts.h"
#include "output/offer_report.h"
#include "output/report_actions.h"
#include "ui/extra_payments_input.h"
#include "ui/fonts.h"
#include "ui/form_accessibles.h"
#include "ui/form_scrolling.h"
#include "ui/key_figures.h"
#include "ui/number_keys.h"
#include "ui/offer_boxes.h"
#include "ui/radio_choice.h"
#include "ui/report_view.h"
#include "ui/result_notice.h"
#include "ui_offerwindow.h"

namespace {

using offer::OfferField;
using offer::OfferInputs;

offer::Date Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

}  // namespace

TLaanetilbud::TLaanetilbud(ReportActions& report, QWidget* owner)
    : TModalWindow(owner),
      report_(report),
      ui_(std::make_unique<Ui::TLaanetilbud>()),
      notice_(new ResultNotice(this)) {
    ui_->setupUi(this);
    shown_ = std::make_unique<KeyFiguresShown>(
        KeyFiguresShown::Parts{ui_->Problem,
                               ui_->FigureGroup,
                               ui_->KeyFigures,
                               {ui_->TermTable, ui_->YearTable},
                               {ui_->CopyButton, ui_->PrintButton, ui_->ChartButton},
                               notice_});
    setFont(TextFont());
    FitViews();
    BuildInputs();
    extras_ =
        new ExtraPaymentsInput({ui_->ExtraDate, ui_->ExtraAmount, ui_->ExtraKurs, ui_->ShorterTerm,
                                ui_->LowerPayment, ui_->AddExtra, ui_->ExtraList, ui_->RemoveExtra},
                               this);
    connect(extras_, &ExtraPaymentsInput::Changed, this, [this] { Compute(extras_->List()); });
    connect(
        extras_, &ExtraPaymentsInput::Unreadable, this,
        [this](const std::string& line, QWidget* control) { ShowRefusal(line, control, control); });
    ChainTabOrder();
    kinds_ = new KindChoice(
        ui_->Realkredit, ui_->Bank, [this](offer::LoanKind kind) { ChooseKind(kind); }, this);
    // The tables' tabs change by Alt+T, Alt+P or Ctrl+Tab; Tab goes from the
    // key figures straight into the table shown.
    ui_->Tables->setFocusPolicy(Qt::NoFocus);
    ui_->Tables->tabBar()->setFocusPolicy(Qt::NoFocus);
    connect(ui_->Tables, &QTabWidget::currentChanged, this, &TLaanetilbud::TableChosen);
    AddTableKey(*this, [this] { return ShownTable(); });
    scrolling_ = new FormScrolling(ui_->Scroll);
    connect(ui_->CopyButton, &QPushButton::clicked, this, &TLaanetilbud::CopyClick);
    connect(ui_->PrintButton, &QPushButton::clicked, this, &TLaanetilbud::PrintClick);
    connect(ui_->ChartButton, &QPushButton::clicked, this, &TLaanetilbud::ChartClick);
    connect(ui_->CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    FillInputs(offer::DefaultInputs(offer::LoanKind::Realkredit, Today()));
    Compute(nullptr);
}

TLaanetilbud::~TLaanetilbud() = default;

// A table's view holds a whole line of its table, so the tables take the
// room left beside the inputs.
void TLaanetilbud::FitViews() {
    constexpr int kTableColumns = 90;
    tableWidth_ = ui_->TermTable->WidthForColumns(kTableColumns);
}

// Beside the inputs where the window is wide enough for both and a whole
// table line; below them on a narrow screen, where each table scrolls
// sideways within itself, so that a key figure's label and value are seen
// together.
void TLaanetilbud::ArrangeColumns() {
    const QMargins margins = layout()->contentsMargins() + ui_->contentsLayout->contentsMargins();
    const int inputs =
        std::max({ui_->KindGroup->sizeHint().width(), ui_->InputGroup->sizeHint().width(),
                  ui_->ExtraGroup->sizeHint().width()});
    const int beside = margins.left() + inputs + ui_->contentsLayout->spacing() + tableWidth_ +
                       margins.right() + ui_->Scroll->verticalScrollBar()->sizeHint().width();
    const bool wide = width() >= beside;
    ui_->contentsLayout->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (QPlainTextEdit* table : {ui_->TermTable, ui_->YearTable})
        table->setMinimumWidth(wide ? tableWidth_ : 0);
}

void TLaanetilbud::resizeEvent(QResizeEvent* event) {
    TModalWindow::resizeEvent(event);
    ArrangeColumns();
}

QWidget* TLaanetilbud::ShownTable() const {
    return ui_->Tables->currentIndex() == 0 ? ui_->TermTable : ui_->YearTable;
}

// A table chosen while the other had the keyboard gets it.
void TLaanetilbud::TableChosen() {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == ui_->TermTable || focus == ui_->YearTable || !focus->isVisible())
        ShownTable()->setFocus(Qt::OtherFocusReason);
}

void TLaanetilbud::BuildInputs() {
    inputs_ = new InputBoxes(ui_->InputGroup);
    boxes_ = std::make_unique<BoundBoxes<OfferInputs>>(*inputs_);
    boxes_->Add(OfferBoxRows());
    connect(inputs_, &InputBoxes::Entered, this, &TLaanetilbud::Compute);
    connect(inputs_, &InputBoxes::Left, this, &TLaanetilbud::ComputeIfChanged);
    connect(inputs_, &InputBoxes::Toggled, this, [this](QWidget* check) {
        FitChoices();
        Compute(check);
    });
}

void TLaanetilbud::ChainTabOrder() {
    std::vector<QWidget*> chain{ui_->Realkredit, ui_->Bank};
    for (QWidget* control : inputs_->TabChain()) chain.push_back(control);
    for (QWidget* control : extras_->TabChain()) chain.push_back(control);
    for (QWidget* widget :
         {static_cast<QWidget*>(ui_->KeyFigures), static_cast<QWidget*>(ui_->TermTable),
          static_cast<QWidget*>(ui_->YearTable), static_cast<QWidget*>(ui_->CopyButton),
          static_cast<QWidget*>(ui_->PrintButton), static_cast<QWidget*>(ui_->ChartButton),
          static_cast<QWidget*>(ui_->CloseButton)})
        chain.push_back(widget);
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

// Each opening starts in the first box, with what was there before.
void TLaanetilbud::FormActivate() {
    QLineEdit* first = inputs_->Edit(0);
    first->setFocus();
    first->selectAll();
}

// Esc closes the window, as "Luk" does.
void TLaanetilbud::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ui_->CloseButton->click();
        return;
    }
    TModalWindow::keyPressEvent(event);
}

void TLaanetilbud::ChooseKind(offer::LoanKind kind) {
    FillInputs(offer::DefaultInputs(kind, Today()));
    Compute(kinds_->Button(kind));
}

void TLaanetilbud::FillInputs(const OfferInputs& inputs) {
    boxes_->Fill(inputs);
    extras_->SetPayments(inputs.extraPayments);
    NameTheRate(*inputs_, inputs.kind);
    FitChoices();
}

void TLaanetilbud::ComputeIfChanged(const QWidget* current) {
    if (InputState() != computedState_) Compute(current);
}

void TLaanetilbud::Compute(const QWidget* current) {
    // What the computation shows or hides moves the controls: the one with
    // the focus is brought into view again once they have moved.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this)
        scrolling_->BringIntoView(focus);
    FitChoices();
    computedState_ = InputState();
    OfferInputs inputs;
    inputs.kind = kinds_->Kind();
    const std::optional<int> unreadable = boxes_->Read(inputs, current);
    inputs.extraPayments = extras_->Payments();
    if (unreadable) {
        ShowRefusal(inputs_->UnreadableLine(*unreadable), inputs_->Edit(*unreadable), current);
        return;
    }
    const offer::OfferOutcome outcome = offer::ComputeOffer(inputs);
    if (!outcome.offer) {
        const auto own = std::find_if(
            outcome.problems.begin(), outcome.problems.end(),
            [&](const offer::OfferProblem& p) { return ControlOf(p.field) == current; });
        const offer::OfferProblem& problem =
            own != outcome.problems.end() ? *own : outcome.problems.front();
        if (problem.field == OfferField::ExtraPayment) extras_->Choose(problem.extraPayment);
        ShowRefusal(problem.message, ControlOf(problem.field), current);
        return;
    }
    computedInputs_ = inputs;
    ShowOffer(*outcome.offer);
}

void TLaanetilbud::ShowOffer(const offer::Offer& offer) {
    offer_ = offer;
    shown_->Show(offer::KeyFigureItems(offer),
                 {offer::TermTableLines(offer), offer::YearTableLines(offer)});
}

void TLaanetilbud::ShowRefusal(const std::string& message, QWidget* refused,
                               const QWidget* current) {
    shown_->ShowRefusal(message, refused, current);
}

bool TLaanetilbud::ShowsRefusal() const { return shown_->ShowsRefusal(); }

// What may be typed follows what is chosen: paying monthly needs 4 terms, the
// tinglysning's amounts the tinglysning.
void TLaanetilbud::FitChoices() {
    FitMonthlyChoice(*static_cast<const QLineEdit*>(ControlOf(OfferField::TermsPerYear)),
                     *static_cast<QCheckBox*>(ControlOf(OfferField::PayMonthly)));
    EnableRegistrationAmounts(*inputs_);
}

QStringList TLaanetilbud::InputState() const {
    QStringList state{ui_->Bank->isChecked() ? QStringLiteral("bank")
                                             : QStringLiteral("realkredit")};
    state << inputs_->State();
    for (const offer::ExtraPayment& payment : extras_->Payments())
        state << QString::fromStdString(offer::ExtraPaymentText(payment));
    return state;
}

// The first control of the field: the check box of the tinglysning comes
// before its fixed fee.
QWidget* TLaanetilbud::ControlOf(OfferField field) const {
    if (field == OfferField::ExtraPayment) return extras_->List();
    return inputs_->ControlOf(static_cast<int>(field));
}

Report TLaanetilbud::OfferReport() const {
    if (!offer_) return {};
    return BuildOfferReport({offer::LabelValueLines(offer::InputItems(computedInputs_)),
                             offer::LabelValueLines(offer::KeyFigureItems(*offer_)),
                             offer::TermTableLines(*offer_), offer::YearTableLines(*offer_)});
}

// A value typed but not yet accepted (a button's Alt key leaves the focus in
// its box) is accepted first: the actions take what the boxes show, or the
// last offer computed when a value is refused.
bool TLaanetilbud::AcceptPendingValue() {
    ComputeIfChanged(QApplication::focusWidget());
    return offer_.has_value();
}

void TLaanetilbud::CopyClick() {
    if (AcceptPendingValue()) report_.CopyOther(OfferReport());
}

void TLaanetilbud::PrintClick() {
    if (AcceptPendingValue()) report_.PrintOther(OfferReport(), *this);
}

void TLaanetilbud::ChartClick() {
    if (AcceptPendingValue()) emit ChartRequested(OfferChart(*offer_));
}
