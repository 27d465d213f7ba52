#include "ui/extra_payments_input.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "engine/numbers/spoken_text.h"
#include "engine/offer/offer_reader.h"
#include "engine/offer/offer_texts.h"
#include "ui/form_accessibles.h"
#include "ui/number_keys.h"

namespace {

bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

ExtraPaymentsInput::ExtraPaymentsInput(const Controls& controls, QObject* parent)
    : QObject(parent), controls_(controls) {
    for (QLineEdit* box : {controls_.date, controls_.amount, controls_.kurs}) {
        // Typing goes through the key filter; an input method would pass it by.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        ReadAsNumberBox(*box);
        box->installEventFilter(this);
    }
    for (const offer::ExtraMode mode : {offer::ExtraMode::ShorterTerm, offer::ExtraMode::LowerPayment})
        controls_.mode->addItem(QString::fromStdString(offer::ExtraModeText(mode)));
    controls_.mode->installEventFilter(this);
    controls_.list->installEventFilter(this);
    connect(controls_.add, &QPushButton::clicked, this, &ExtraPaymentsInput::Add);
    connect(controls_.remove, &QPushButton::clicked, this, &ExtraPaymentsInput::Remove);
    ShowList();
}

void ExtraPaymentsInput::SetPayments(const std::vector<offer::ExtraPayment>& payments) {
    payments_ = payments;
    ShowList();
}

void ExtraPaymentsInput::Choose(int index) {
    if (index >= 0 && index < controls_.list->count()) controls_.list->setCurrentRow(index);
}

std::vector<QWidget*> ExtraPaymentsInput::TabChain() const {
    return {controls_.date, controls_.amount, controls_.kurs, controls_.mode,
            controls_.add,  controls_.list,   controls_.remove};
}

QWidget* ExtraPaymentsInput::List() const { return controls_.list; }

bool ExtraPaymentsInput::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (watched == controls_.list) {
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
         controls_.kurs->text().toStdString(), controls_.mode->currentText().toStdString()});
    if (!reading.payment) {
        QWidget* control = controls_.mode;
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
    if (row < 0 || row >= static_cast<int>(payments_.size())) return;
    payments_.erase(payments_.begin() + row);
    ShowList();
    if (payments_.empty()) {
        controls_.date->setFocus(Qt::OtherFocusReason);
    } else {
        controls_.list->setCurrentRow(std::min(row, controls_.list->count() - 1));
        controls_.list->setFocus(Qt::OtherFocusReason);
    }
    emit Changed();
}

void ExtraPaymentsInput::ShowList() {
    controls_.list->clear();
    for (const offer::ExtraPayment& payment : payments_) {
        const std::string text = offer::ExtraPaymentText(payment);
        auto* item = new QListWidgetItem(QString::fromStdString(text), controls_.list);
        item->setData(Qt::AccessibleTextRole, QString::fromStdString(SpokenText(text)));
    }
    controls_.remove->setEnabled(!payments_.empty());
}
