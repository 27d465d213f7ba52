/*
 * Keeps the extra payments in payments_ and mirrors them row for row in the list widget, so that a
 * row number is also an index into the vector. Add turns the typed values into one entry or
 * reports the control that did not read; Remove erases the chosen row. Both rebuild the rows
 * through ShowList and then emit Changed, while SetPayments rebuilds them without a signal. Enter
 * and Delete reach the same two methods through the event filter.
 */
#include "ui/extra_payments_input.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "engine/numbers/spoken_text.h"
#include "engine/offer/offer_reader.h"
#include "engine/offer/offer_texts.h"
#include "ui/form_accessibles.h"
#include "ui/number_keys.h"
#include "ui/radio_choice.h"

ExtraPaymentsInput::ExtraPaymentsInput(const Controls& controls, QObject* parent)
    : QObject(parent), controls_(controls) {
    for (QLineEdit* box : {controls_.date, controls_.amount, controls_.kurs}) {
        // Typing goes through the key filter; an input method would pass it by.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        ReadAsNumberBox(*box);
        ReportFocusBeforeSelection(*box);
        // Qt runs the filter installed last first, so this one sees a key or focus event before
        // the focus filter above.
        box->installEventFilter(this);
    }
    TabReachesTheCheckedOnly({controls_.shorterTerm, controls_.lowerPayment});
    for (QRadioButton* mode : {controls_.shorterTerm, controls_.lowerPayment})
        mode->installEventFilter(this);
    controls_.list->installEventFilter(this);
    connect(controls_.add, &QPushButton::clicked, this, &ExtraPaymentsInput::Add);
    connect(controls_.remove, &QPushButton::clicked, this, &ExtraPaymentsInput::Remove);
    ShowList();
}

// Emits no Changed: a caller that needs the offer computed again does so itself.
void ExtraPaymentsInput::SetPayments(const std::vector<offer::ExtraPayment>& payments) {
    payments_ = payments;
    ShowList();
}

void ExtraPaymentsInput::Choose(int index) {
    // An index outside the list leaves the current row as it is.
    if (index >= 0 && index < controls_.list->count()) controls_.list->setCurrentRow(index);
}

std::vector<QWidget*> ExtraPaymentsInput::TabChain() const {
    return {controls_.date,         controls_.amount, controls_.kurs, controls_.shorterTerm,
            controls_.lowerPayment, controls_.add,    controls_.list, controls_.remove};
}

QWidget* ExtraPaymentsInput::List() const { return controls_.list; }

bool ExtraPaymentsInput::eventFilter(QObject* watched, QEvent* event) {
    // After the list's own focus event, which names the list.
    if (event->type() == QEvent::FocusIn && watched == controls_.list)
        QTimer::singleShot(0, this, &ExtraPaymentsInput::TellCurrentItem);
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (watched == controls_.list) {
        // Returning false hands the other keys, such as the arrows, on to the list.
        if (key.key() != Qt::Key_Delete || payments_.empty()) return false;
        Remove();
        return true;
    }
    if (IsEnter(key)) {
        Add();
        return true;  // an Enter never reaches a button
    }
    if (auto* box = qobject_cast<QLineEdit*>(watched)) return FilterNumberKey(*box, key, true);
    return false;
}

void ExtraPaymentsInput::Add() {
    const offer::ExtraPaymentReading reading = offer::ReadExtraPayment(
        {controls_.date->text().toStdString(), controls_.amount->text().toStdString(),
         controls_.kurs->text().toStdString(),
         offer::ExtraModeText(controls_.lowerPayment->isChecked()
                                  ? offer::ExtraMode::LowerPayment
                                  : offer::ExtraMode::ShorterTerm)});
    if (!reading.payment) {
        QWidget* control = controls_.shorterTerm;
        // Relies on unreadable being set whenever payment is not. A mode that did not read keeps
        // the first radio button as its control.
        switch (*reading.unreadable) {
        case offer::ExtraPart::Date: control = controls_.date; break;
        case offer::ExtraPart::Amount: control = controls_.amount; break;
        case offer::ExtraPart::Kurs: control = controls_.kurs; break;
        case offer::ExtraPart::Mode: break;
        }
        control->setFocus(Qt::OtherFocusReason);
        if (auto* box = qobject_cast<QLineEdit*>(control)) box->selectAll();
        emit Unreadable(reading.message, control);
        return;
    }
    // Appended in the order typed, not sorted by date, so the new entry is the last row.
    payments_.push_back(*reading.payment);
    ShowList();
    controls_.list->setCurrentRow(controls_.list->count() - 1);
    // Ready for the next afdrag: the same kurs and mode are likely.
    controls_.date->clear();
    controls_.amount->clear();
    controls_.date->setFocus(Qt::OtherFocusReason);
    emit Changed();
}

void ExtraPaymentsInput::Remove() {
    const int row = controls_.list->currentRow();
    // currentRow is -1 when nothing is chosen; nothing is erased or emitted then.
    if (row < 0 || row >= static_cast<int>(payments_.size())) return;
    payments_.erase(payments_.begin() + row);
    ShowList();
    if (payments_.empty()) {
        controls_.date->setFocus(Qt::OtherFocusReason);
    } else {
        // The row that moved up is chosen next. With three rows, removing row 2 leaves a count of
        // 2, and min(2, 1) chooses row 1.
        controls_.list->setCurrentRow(std::min(row, controls_.list->count() - 1));
        controls_.list->setFocus(Qt::OtherFocusReason);
    }
    emit Changed();
}

void ExtraPaymentsInput::ShowList() {
    // Clearing deletes the items and loses the current row, so Add and Remove choose a row after
    // this call.
    controls_.list->clear();
    for (const offer::ExtraPayment& payment : payments_) {
        auto* item = new QListWidgetItem(QString::fromStdString(offer::ExtraPaymentText(payment)),
                                         controls_.list);
        // Heard as "1. januar 2037, 100000,00 kr. til kurs 100, kortere løbetid".
        const std::string spoken =
            SpokenText(offer::DateText(payment.date) + ", " + offer::ExtraTerms(payment));
        item->setData(Qt::AccessibleTextRole, QString::fromStdString(spoken));
    }
    controls_.remove->setEnabled(!payments_.empty());
}

// A list that gets the focus names only itself to a screen reader; the
// afdrag chosen in it is told as if the focus had moved onto it.
void ExtraPaymentsInput::TellCurrentItem() {
    const int row = controls_.list->currentRow();
    // The call comes from a zero timer, and the focus may have left the list by then.
    if (row < 0 || !controls_.list->hasFocus()) return;
    QAccessibleEvent focus(controls_.list, QAccessible::Focus);
    focus.setChild(row);
    QAccessible::updateAccessibility(&focus);
}
