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
#include "ui/number_keys.h"
#include "ui/radio_choice.h"
#include "ui/report_view.h"
#include "ui/result_notice.h"
#include "ui_offerwindow.h"

namespace {

using offer::OfferField;
using offer::OfferInputs;

using Member = std::variant<long double OfferInputs::*, std::int32_t OfferInputs::*,
                            bool OfferInputs::*, offer::Date OfferInputs::*>;

// One input of the offer: a box, or a check box where `member` is a bool.
struct BoxInfo {
    OfferField field;
    const char* label;        // before the box, or the check box's text
    const char* name;         // the accessible name
    const char* description;  // the accessible description
    Member member;
    std::int32_t decimals = offer::kWholeDecimals;  // of a number
};

// In the order an offer lists them.
const BoxInfo kInputs[] = {
    {OfferField::Principal, "Hovedstol (kr):", "Hovedstol", "Lånets hovedstol i kroner.",
     &OfferInputs::principal, offer::kAmountDecimals},
    {OfferField::NominalRate, "Kuponrente (% om året):", "Kuponrente",
     "Den nominelle rente i procent om året.", &OfferInputs::nominalRate, offer::kRateDecimals},
    {OfferField::Years, "Løbetid (år):", "Løbetid", "Hele år, fra 1 til 40.", &OfferInputs::years},
    {OfferField::TermsPerYear, "Terminer pr. år:", "Terminer pr. år",
     "1, 2, 4 eller 12. Et realkreditlån har normalt 4.", &OfferInputs::termsPerYear},
    {OfferField::PayMonthly, "Betaling pr. måned (kun med 4 terminer)", "Betaling pr. måned",
     "Hver termins ydelse betales i tre månedlige dele.", &OfferInputs::payMonthly},
    {OfferField::Kurs, "Kurs:", "Kurs", "Kursen efter et eventuelt kursfradrag.",
     &OfferInputs::kurs, offer::kRateDecimals},
    {OfferField::Brokerage, "Kurtage (% af kursværdien):", "Kurtage",
     "Kurtagen i procent af kursværdien.", &OfferInputs::brokerage, offer::kRateDecimals},
    {OfferField::Fees, "Gebyrer (kr):", "Gebyrer", "Alle faste gebyrer tilsammen, i kroner.",
     &OfferInputs::fees, offer::kAmountDecimals},
    {OfferField::RegistrationFee, "Tinglysning af pantebrev", "Tinglysning",
     "Tinglysningsafgift af et nyt pantebrev.", &OfferInputs::registration},
    {OfferField::RegistrationFee, "Tinglysning, fast afgift (kr):", "Tinglysning, fast afgift",
     "Tinglysningsafgiftens faste del i kroner.", &OfferInputs::registrationFee,
     offer::kAmountDecimals},
    {OfferField::RegistrationRate, "Tinglysning (% af hovedstolen):", "Tinglysning, procent",
     "Tinglysningsafgiftens procent af hovedstolen.", &OfferInputs::registrationRate,
     offer::kRateDecimals},
    {OfferField::Contribution, "Bidragssats (% om året):", "Bidragssats",
     "Bidraget i procent om året af restgælden.", &OfferInputs::contribution, offer::kRateDecimals},
    {OfferField::ContributionNoRepayment,
     "Bidragssats uden afdrag (% om året):", "Bidragssats uden afdrag",
     "Bidraget i årene uden afdrag.", &OfferInputs::contributionNoRepayment, offer::kRateDecimals},
    {OfferField::YearsWithoutRepayment, "År uden afdrag:", "År uden afdrag",
     "Hele år fra lånets start.", &OfferInputs::yearsWithoutRepayment},
    {OfferField::FirstTermDate, "Første terminsdato (dd.mm.åååå):", "Første terminsdato",
     "Datoen for første termin, f.eks. 01.04.2027.", &OfferInputs::firstTermDate},
    {OfferField::TaxShare, "Skatteprocent (kommune- og kirkeskat):", "Skatteprocent",
     "Kommune- og kirkeskat i procent, for rentefradragets værdi.", &OfferInputs::taxShare,
     offer::kRateDecimals},
    {OfferField::Borrowers, "Antal låntagere (1 eller 2):", "Antal låntagere",
     "Grænsen på 50000 kr. for det højere rentefradrag gælder pr. person.",
     &OfferInputs::borrowers},
};

QString BoxText(const OfferInputs& inputs, const BoxInfo& info) {
    if (const auto* real = std::get_if<long double OfferInputs::*>(&info.member))
        return QString::fromStdString(offer::RateText(inputs.*(*real)));
    if (const auto* whole = std::get_if<std::int32_t OfferInputs::*>(&info.member))
        return QString::number(inputs.*(*whole));
    if (const auto* date = std::get_if<offer::Date OfferInputs::*>(&info.member))
        return QString::fromStdString(offer::DateText(inputs.*(*date)));
    return {};
}

// Reads a box's text into `inputs` as typing would have given it; false when
// it could not have.
bool ReadBox(const BoxInfo& info, const QString& text, OfferInputs& inputs) {
    const std::string typed = text.toStdString();
    if (const auto* date = std::get_if<offer::Date OfferInputs::*>(&info.member)) {
        const std::optional<offer::Date> read = offer::ReadOfferDate(typed);
        if (read) inputs.*(*date) = *read;
        return read.has_value();
    }
    const std::optional<long double> read = offer::ReadOfferNumber(typed, info.decimals);
    if (!read) return false;
    if (const auto* real = std::get_if<long double OfferInputs::*>(&info.member)) {
        inputs.*(*real) = *read;
    } else if (const auto* whole = std::get_if<std::int32_t OfferInputs::*>(&info.member)) {
        // Far beyond every limit: the engine refuses it with its line.
        constexpr long double kLargest = 1'000'000;
        inputs.*(*whole) = static_cast<std::int32_t>(std::min(*read, kLargest));
    }
    return true;
}

std::string UnreadableLine(const BoxInfo& info, const QString& text) {
    const std::string name = info.name;
    const std::string typed = text.trimmed().toStdString();
    if (typed.empty()) return name + " skal udfyldes.";
    if (std::holds_alternative<offer::Date OfferInputs::*>(info.member)) {
        if (offer::IsNoSuchDay(typed)) return name + ": " + typed + " findes ikke.";
        return name + ": skriv en dato som 01.04.2027.";
    }
    if (info.decimals == 0) return name + ": skriv et helt tal uden fortegn.";
    return name + ": skriv et tal uden fortegn med højst " + std::to_string(info.decimals) +
           " decimaler.";
}

// Focus changes that only take the window out of use for a while: another
// window, a popup (a context menu) or the menu. They are no exit from a box.
bool IsDeactivation(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

// What a view's frame and its document's margins take, on both sides together.
int FrameWidths(const QPlainTextEdit& view) {
    return 2 * (view.frameWidth() + static_cast<int>(view.document()->documentMargin()));
}

offer::Date Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

}  // namespace

struct TLaanetilbud::InputBox {
    const BoxInfo* info = nullptr;
    QLabel* label = nullptr;     // none beside a check box
    QLineEdit* edit = nullptr;   // a box, or
    QCheckBox* check = nullptr;  // a check box
    QWidget* Control() const { return edit ? static_cast<QWidget*>(edit) : check; }
};

TLaanetilbud::TLaanetilbud(ReportActions& report, QWidget* owner)
    : TModalWindow(owner),
      report_(report),
      ui_(std::make_unique<Ui::TLaanetilbud>()),
      notice_(new ResultNotice(this)) {
    ui_->setupUi(this);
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
    TabReachesTheCheckedOnly({ui_->Realkredit, ui_->Bank});
    for (QRadioButton* kind : {ui_->Realkredit, ui_->Bank}) {
        kind->installEventFilter(this);
        // Choosing a kind, the chosen one too, fills in its defaults.
        connect(kind, &QRadioButton::clicked, this, [this, kind] {
            ChooseKind(kind == ui_->Bank ? offer::LoanKind::Bank : offer::LoanKind::Realkredit);
        });
    }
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

TLaanetilbud::~TLaanetilbud() {
    // The boxes may still get a FocusOut while they are destroyed.
    for (const InputBox& box : boxes_)
        if (box.edit) box.edit->removeEventFilter(this);
}

// A table's view holds a whole line of its table, so the tables take the
// room left beside the inputs.
void TLaanetilbud::FitViews() {
    constexpr int kTableColumns = 90;
    const QFontMetrics metrics(TextFont());
    tableWidth_ = metrics.horizontalAdvance(QString(kTableColumns, u'0')) +
                  FrameWidths(*ui_->TermTable) +
                  ui_->TermTable->verticalScrollBar()->sizeHint().width();
}

// The key figures' view is as high as its `lines` and a spare one, so it never
// scrolls; their number changes only with what the offer shows.
void TLaanetilbud::FitKeyFigures(int lines) {
    const QFontMetrics metrics(TextFont());
    ui_->KeyFigures->setFixedHeight((lines + 1) * metrics.lineSpacing() +
                                    FrameWidths(*ui_->KeyFigures));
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
    auto* grid = static_cast<QGridLayout*>(ui_->InputGroup->layout());
    int row = 0;
    for (const BoxInfo& info : kInputs) {
        InputBox box{&info};
        if (std::holds_alternative<bool OfferInputs::*>(info.member)) {
            box.check = new QCheckBox(QString::fromUtf8(info.label), ui_->InputGroup);
            grid->addWidget(box.check, row, 0, 1, 2);
            connect(box.check, &QCheckBox::toggled, this, [this, check = box.check] {
                EnableActions();
                Compute(check);
            });
        } else {
            box.label = new QLabel(QString::fromUtf8(info.label), ui_->InputGroup);
            box.edit = new QLineEdit(ui_->InputGroup);
            box.label->setBuddy(box.edit);
            // Typing goes through the key filter; an input method would pass it by.
            box.edit->setAttribute(Qt::WA_InputMethodEnabled, false);
            box.edit->installEventFilter(this);
            // Figures are read with a decimal comma; a date keeps its points.
            ReadAsNumberBox(*box.edit);
            grid->addWidget(box.label, row, 0);
            grid->addWidget(box.edit, row, 1);
        }
        QWidget* control = box.Control();
        control->setObjectName(QString::fromUtf8(info.name));
        control->setAccessibleName(QString::fromUtf8(info.name));
        control->setAccessibleDescription(
            QString::fromUtf8(info.description) +
            (box.edit ? QStringLiteral(" Tryk Enter for at beregne.") : QString()));
        boxes_.push_back(box);
        ++row;
    }
}

void TLaanetilbud::ChainTabOrder() {
    std::vector<QWidget*> chain{ui_->Realkredit, ui_->Bank};
    for (const InputBox& box : boxes_) chain.push_back(box.Control());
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
    QLineEdit* first = boxes_.front().edit;
    first->setFocus();
    first->selectAll();
}

bool TLaanetilbud::eventFilter(QObject* watched, QEvent* event) {
    // The Alt key of the kind already chosen fills in its defaults again, as
    // choosing the other kind does; Qt would only give it the focus.
    if (event->type() == QEvent::Shortcut && (watched == ui_->Realkredit || watched == ui_->Bank)) {
        auto* kind = static_cast<QRadioButton*>(watched);
        if (!kind->isChecked()) return false;
        kind->setFocus(Qt::ShortcutFocusReason);
        ChooseKind(kind == ui_->Bank ? offer::LoanKind::Bank : offer::LoanKind::Realkredit);
        return true;
    }
    const auto box = std::find_if(boxes_.begin(), boxes_.end(),
                                  [&](const InputBox& b) { return b.edit && b.edit == watched; });
    if (box == boxes_.end()) return TModalWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!IsEnter(key)) return FilterNumberKey(*box->edit, key, true);
        Compute(box->edit);
        return true;  // an Enter never reaches the box or a button
    }
    if (event->type() == QEvent::FocusOut) {
        const QWidget* receiver = QApplication::focusWidget();
        const bool staysInWindow = receiver && receiver->window() == this;
        if (staysInWindow && !IsDeactivation(static_cast<QFocusEvent*>(event)->reason()))
            ComputeIfChanged(box->edit);
    }
    return TModalWindow::eventFilter(watched, event);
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
    Compute(kind == offer::LoanKind::Bank ? ui_->Bank : ui_->Realkredit);
}

void TLaanetilbud::FillInputs(const OfferInputs& inputs) {
    for (const InputBox& box : boxes_) {
        if (box.edit) {
            box.edit->setText(BoxText(inputs, *box.info));
        } else {
            const QSignalBlocker quiet(box.check);
            box.check->setChecked(inputs.*std::get<bool OfferInputs::*>(box.info->member));
        }
    }
    extras_->SetPayments(inputs.extraPayments);
    NameTheRate(inputs.kind);
    FitMonthlyChoice();
    EnableActions();
}

// A realkreditlån's bonds carry a kuponrente, a banklån a plain rente.
void TLaanetilbud::NameTheRate(offer::LoanKind kind) {
    const auto box = std::find_if(boxes_.begin(), boxes_.end(), [](const InputBox& b) {
        return b.info->field == OfferField::NominalRate;
    });
    box->label->setText(QString::fromStdString(offer::NominalRateLabel(kind) + ":"));
    box->edit->setAccessibleName(QString::fromStdString(offer::NominalRateName(kind)));
}

// Paying each term in three months is a choice only with 4 terms a year;
// with any other number it is off and cannot be ticked.
void TLaanetilbud::FitMonthlyChoice() {
    auto* monthly = static_cast<QCheckBox*>(ControlOf(OfferField::PayMonthly));
    const auto* terms = static_cast<const QLineEdit*>(ControlOf(OfferField::TermsPerYear));
    const std::optional<long double> count =
        offer::ReadOfferNumber(terms->text().toStdString(), offer::kWholeDecimals);
    const bool quarterly = count == 4.0L;
    if (!quarterly && monthly->isChecked()) {
        const QSignalBlocker quiet(monthly);
        monthly->setChecked(false);
    }
    monthly->setEnabled(quarterly);
}

void TLaanetilbud::ComputeIfChanged(const QWidget* current) {
    if (InputState() != computedState_) Compute(current);
}

void TLaanetilbud::Compute(const QWidget* current) {
    // What the computation shows or hides moves the controls: the one with
    // the focus is brought into view again once they have moved.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this)
        scrolling_->BringIntoView(focus);
    FitMonthlyChoice();
    computedState_ = InputState();
    OfferInputs inputs;
    inputs.kind = ui_->Bank->isChecked() ? offer::LoanKind::Bank : offer::LoanKind::Realkredit;
    const InputBox* unreadable = nullptr;
    for (const InputBox& box : boxes_) {
        if (box.check) {
            inputs.*std::get<bool OfferInputs::*>(box.info->member) = box.check->isChecked();
        } else if (!ReadBox(*box.info, box.edit->text(), inputs) &&
                   (!unreadable || box.edit == current)) {
            unreadable = &box;
        }
    }
    inputs.extraPayments = extras_->Payments();
    if (unreadable) {
        ShowRefusal(UnreadableLine(*unreadable->info, unreadable->edit->text()), unreadable->edit,
                    current);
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
    const std::vector<offer::LabelValue> figures = offer::KeyFigureItems(offer);
    ui_->Problem->clear();
    const std::vector<std::string> figureLines = offer::LabelValueLines(figures);
    FitKeyFigures(static_cast<int>(figureLines.size()));
    ui_->KeyFigures->ShowLines(figureLines);
    ui_->TermTable->ShowLines(offer::TermTableLines(offer), offer::kTableHeadingLines);
    ui_->YearTable->ShowLines(offer::YearTableLines(offer), offer::kTableHeadingLines);
    MarkOutdated(false);
    EnableActions();
    QStringList told;
    for (const offer::LabelValue& item : figures)
        told << QString::fromStdString(offer::LabelValueText(item));
    // One utterance of sentences: each figure ends in a full stop.
    for (QString& figure : told)
        if (!figure.endsWith(u'.')) figure += u'.';
    notice_->Tell(told.join(u' '));
}

// The refused value's line stands above the last offer computed, which stays,
// greyed, as the offer of the inputs before it; the focus stays where it is,
// and a refused box that has it is selected for typing over.
void TLaanetilbud::ShowRefusal(const std::string& message, QWidget* refused,
                               const QWidget* current) {
    const QString line = QString::fromStdString(message);
    ui_->Problem->setText(line);
    MarkOutdated(offer_.has_value());
    EnableActions();
    notice_->Tell(line);
    if (auto* edit = qobject_cast<QLineEdit*>(refused); edit && edit == current) edit->selectAll();
}

bool TLaanetilbud::ShowsRefusal() const { return !ui_->Problem->text().isEmpty(); }

void TLaanetilbud::MarkOutdated(bool outdated) {
    for (ReportView* view : {ui_->KeyFigures, ui_->TermTable, ui_->YearTable})
        view->SetOutdated(outdated);
    ui_->FigureGroup->setTitle(outdated
                                   ? QStringLiteral("Nøgletal for de sidst godkendte oplysninger")
                                   : QStringLiteral("Nøgletal"));
}

// Copy, print and the chart need an offer, the last one computed while a
// value is refused; the tinglysning's amounts need the tinglysning.
void TLaanetilbud::EnableActions() {
    const bool shown = offer_.has_value();
    ui_->CopyButton->setEnabled(shown);
    ui_->PrintButton->setEnabled(shown);
    ui_->ChartButton->setEnabled(shown);
    const bool registration =
        static_cast<const QCheckBox*>(ControlOf(OfferField::RegistrationFee))->isChecked();
    for (const InputBox& box : boxes_)
        if (box.edit && (box.info->field == OfferField::RegistrationFee ||
                         box.info->field == OfferField::RegistrationRate))
            box.edit->setEnabled(registration);
}

QStringList TLaanetilbud::InputState() const {
    QStringList state{ui_->Bank->isChecked() ? QStringLiteral("bank")
                                             : QStringLiteral("realkredit")};
    for (const InputBox& box : boxes_)
        state << (box.edit ? box.edit->text() : QString::number(box.check->isChecked()));
    for (const offer::ExtraPayment& payment : extras_->Payments())
        state << QString::fromStdString(offer::ExtraPaymentText(payment));
    return state;
}

// The first control of the field: the check box of the tinglysning comes
// before its fixed fee.
QWidget* TLaanetilbud::ControlOf(OfferField field) const {
    if (field == OfferField::ExtraPayment) return extras_->List();
    const auto box = std::find_if(boxes_.begin(), boxes_.end(),
                                  [field](const InputBox& b) { return b.info->field == field; });
    return box != boxes_.end() ? box->Control() : nullptr;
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
