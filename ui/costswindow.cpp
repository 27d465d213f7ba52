/*
 * Lets the user enter two costs of a loan and shows the lines the calculator makes of them. Key
 * presses in both boxes pass through the event filter first: Enter offers the text to the
 * calculator, other keys go to the number filter. The calculator holds the accepted amounts, so
 * each opening refills the boxes and lines from it, and text never accepted is lost.
 */
#include "ui/costswindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>

#include "engine/instalment/calculator.h"
#include "engine/instalment/cost_text.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"
#include "ui/fonts.h"
#include "ui/form_accessibles.h"
#include "ui/number_keys.h"
#include "ui/result_notice.h"
#include "ui_costswindow.h"

namespace {

QString AmountText(long double x) { return QString::fromStdString(PlainAmountText(x)); }

}  // namespace

TOmkostninger::TOmkostninger(Calculator& calc, QWidget* owner)
    : TModalWindow(owner),
      calc_(calc),
      ui_(std::make_unique<Ui::TOmkostninger>()),
      notice_(new ResultNotice(this)) {
    ui_->setupUi(this);
    setFont(TextFont());
    ui_->Memo1->setFont(TextFont());
    ui_->Edit1->installEventFilter(this);
    ui_->Edit2->installEventFilter(this);
    for (QLineEdit* box : {ui_->Edit1, ui_->Edit2}) {
        // textEdited reports only the user's edits, not setText, so EditChanged can rewrite the
        // box without calling itself.
        connect(box, &QLineEdit::textEdited, this, [this, box] { EditChanged(box); });
        ReadAsNumberBox(*box);
    }
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &TOmkostninger::BitBtn1Click);
    connect(ui_->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TOmkostninger::~TOmkostninger() = default;

// The text ends with a line break, so whatever is pasted after it starts on a new line.
QString TOmkostninger::LinesText() const { return ui_->Memo1->toPlainText() + QChar(u'\n'); }

// Each opening shows the kept costs and the lines for the loan of the moment.
void TOmkostninger::FormActivate() {
    ShowKeptCosts();
    ShowLines();
    ui_->Edit1->setFocus();
    ui_->Edit1->selectAll();
}

bool TOmkostninger::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == ui_->Edit1 || watched == ui_->Edit2) && event->type() == QEvent::KeyPress)
        return EditKeyPress(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event));
    return TModalWindow::eventFilter(watched, event);
}

bool TOmkostninger::EditKeyPress(QLineEdit* box, QKeyEvent* event) {
    if (!IsEnter(*event)) return FilterNumberKey(*box, *event, true);
    // Enter is used up even when nothing is entered; passed on, it could press the dialog's
    // default button.
    if (IsFilled(box->text().toStdString())) EditEnter(box);
    return true;
}

// Esc closes the window, as "Luk" does.
void TOmkostninger::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Clicking the button keeps one way out for both; Esc with a modifier goes to the base
        // class.
        ui_->BitBtn2->click();
        return;
    }
    TModalWindow::keyPressEvent(event);
}

// An accepted amount shows in the lines and the other box is next; a refused
// one stays selected for typing over, as in the instalment form.
void TOmkostninger::EditEnter(QLineEdit* box) {
    const std::string text = box->text().toStdString();
    const bool costs = box == ui_->Edit1;
    const bool accepted = costs ? calc_.AcceptSetupCosts(text) : calc_.AcceptFee(text);
    // The lines and the spoken notice are read after the calculator has taken the amount, so they
    // include it. A refusal leaves both alone.
    if (accepted) {
        ShowLines();
        notice_->Tell(QString::fromStdString(calc_.CostNotice()));
    }
    // Refused: the same box. Accepted: from Edit1 to Edit2, and from Edit2 back to Edit1.
    QLineEdit* next = !accepted ? box : costs ? ui_->Edit2 : ui_->Edit1;
    next->setFocus();
    next->selectAll();
}

void TOmkostninger::EditChanged(QLineEdit* box) {
    const QString text = box->text();
    const QString typed = QString::fromStdString(CostTextAsTyped(text.toStdString()));
    if (typed == text) return;
    // The cursor stays after the same character, counted from the end.
    const int fromEnd = text.size() - box->cursorPosition();
    box->setText(typed);
    // With " 12,5" and the cursor after the comma, one character follows it; "12.5" has four, so
    // the cursor goes to 3, after the point. When blanks behind the cursor are dropped the
    // difference can fall below zero, hence the limit.
    box->setCursorPosition(std::max(0, static_cast<int>(typed.size()) - fromEnd));
}

void TOmkostninger::ShowKeptCosts() {
    ui_->Edit1->setText(AmountText(calc_.SetupCosts));
    ui_->Edit2->setText(AmountText(calc_.FeePerPayment));
}

void TOmkostninger::ShowLines() {
    QStringList lines;
    for (const std::string& line : calc_.CostLines()) lines << QString::fromStdString(line);
    ui_->Memo1->setPlainText(lines.join(QChar(u'\n')));
}

void TOmkostninger::BitBtn1Click() { QGuiApplication::clipboard()->setText(LinesText()); }
