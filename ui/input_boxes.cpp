/*
 * Builds the labelled boxes and check boxes of one group and moves values between them and the
 * caller's variables. Add appends to rows_, and methods that take a row use its index there, which
 * the caller must keep within 0 to Count() - 1. Show writes a value into a control and Read parses
 * it back; when Read fails, UnreadableLine words the reason. The event filter on each line edit
 * turns Enter into Entered and an exit to another control of the window into Left.
 */
#include "ui/input_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "engine/offer/offer_texts.h"
#include "ui/form_accessibles.h"
#include "ui/number_keys.h"

namespace {

// Focus changes that only take the window out of use for a while: another
// window, a popup (a context menu) or the menu. They are no exit from a box.
bool IsDeactivation(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

}  // namespace

// Both number types, long double and 32-bit integer, end as Number; only the type held counts, so
// the pointer is not followed.
BoxKind KindOf(const BoxValue& value) {
    if (std::holds_alternative<bool*>(value)) return BoxKind::Check;
    if (std::holds_alternative<offer::Date*>(value)) return BoxKind::Date;
    return BoxKind::Number;
}

InputBoxes::InputBoxes(QGroupBox* group, int firstRow)
    : QObject(group), group_(group), firstRow_(firstRow) {}

InputBoxes::~InputBoxes() {
    // The boxes may still get a FocusOut while they are destroyed.
    for (const Row& row : rows_)
        if (row.edit) row.edit->removeEventFilter(this);
}

void InputBoxes::Add(const BoxDescription& box, BoxKind kind) {
    // The group must already have a grid layout, as the cast does not check it.
    auto* grid = static_cast<QGridLayout*>(group_->layout());
    // Taken before the new row is stored: with firstRow_ 2 and three rows present, the fourth goes
    // into grid row 5.
    const int at = firstRow_ + Count();
    Row row{box, kind};
    QWidget* control = nullptr;
    if (kind == BoxKind::Check) {
        row.check = new QCheckBox(QString::fromUtf8(box.label), group_);
        grid->addWidget(row.check, at, 0, 1, 2);
        connect(row.check, &QCheckBox::toggled, this,
                [this, check = row.check] { emit Toggled(check); });
        control = row.check;
    } else {
        row.label = new QLabel(QString::fromUtf8(box.label), group_);
        row.edit = new QLineEdit(group_);
        row.label->setBuddy(row.edit);
        // Typing goes through the key filter; an input method would pass it by.
        row.edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        // Qt runs the filter installed last first, so with this order our own eventFilter still
        // sees each focus event with its real reason, which it needs to tell an exit from a
        // deactivation.
        ReportFocusBeforeSelection(*row.edit);
        row.edit->installEventFilter(this);
        // Figures are read with a decimal comma; a date keeps its points.
        ReadAsNumberBox(*row.edit);
        grid->addWidget(row.label, at, 0);
        grid->addWidget(row.edit, at, 1);
        control = row.edit;
    }
    control->setObjectName(QString::fromUtf8(box.name));
    control->setAccessibleName(QString::fromUtf8(box.name));
    control->setAccessibleDescription(
        QString::fromUtf8(box.description) +
        (row.edit ? QStringLiteral(" Tryk Enter for at beregne.") : QString()));
    rows_.push_back(row);
}

const BoxDescription& InputBoxes::Description(int row) const {
    return rows_[static_cast<std::size_t>(row)].box;
}

QWidget* InputBoxes::Control(int row) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    return r.edit ? static_cast<QWidget*>(r.edit) : r.check;
}

QLineEdit* InputBoxes::Edit(int row) const { return rows_[static_cast<std::size_t>(row)].edit; }

QCheckBox* InputBoxes::Check(int row) const { return rows_[static_cast<std::size_t>(row)].check; }

QLabel* InputBoxes::Label(int row) const { return rows_[static_cast<std::size_t>(row)].label; }

// A linear search, also run for each event of a watched box; a null control gives nothing.
std::optional<int> InputBoxes::RowOf(const QObject* control) const {
    for (int row = 0; row < Count(); ++row)
        if (control && Control(row) == control) return row;
    return std::nullopt;
}

// Rows may share a field number; the first one added wins, and an unknown field gives null.
QWidget* InputBoxes::ControlOf(int field) const {
    const auto row = std::find_if(rows_.begin(), rows_.end(),
                                  [field](const Row& r) { return r.box.field == field; });
    return row != rows_.end() ? Control(static_cast<int>(row - rows_.begin())) : nullptr;
}

std::vector<QWidget*> InputBoxes::TabChain() const {
    std::vector<QWidget*> chain;
    for (int row = 0; row < Count(); ++row) chain.push_back(Control(row));
    return chain;
}

// One entry per row in row order, a check box as "1" or "0", so two states can be compared to find
// a change.
QStringList InputBoxes::State() const {
    QStringList state;
    for (const Row& row : rows_)
        state << (row.edit ? row.edit->text() : QString::number(row.check->isChecked()));
    return state;
}

// The type held in `value` must fit the row's kind, since a check box row has no edit and a box
// row has no check.
void InputBoxes::Show(int row, const BoxValue& value) {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    if (const auto* check = std::get_if<bool*>(&value)) {
        // Without the blocker setChecked would emit toggled, and filling the form would pass for a
        // tick by the user.
        const QSignalBlocker quiet(r.check);
        r.check->setChecked(**check);
    } else if (const auto* real = std::get_if<long double*>(&value)) {
        r.edit->setText(QString::fromStdString(offer::RateText(**real)));
    } else if (const auto* whole = std::get_if<std::int32_t*>(&value)) {
        r.edit->setText(QString::number(**whole));
    } else if (const auto* date = std::get_if<offer::Date*>(&value)) {
        r.edit->setText(QString::fromStdString(offer::DateText(**date)));
    }
}

// On a false result the target keeps its old value, as it is written only after the text has been
// parsed.
bool InputBoxes::Read(int row, const BoxValue& value) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    if (const auto* check = std::get_if<bool*>(&value)) {
        **check = r.check->isChecked();
        return true;
    }
    const std::string typed = r.edit->text().toStdString();
    if (const auto* date = std::get_if<offer::Date*>(&value)) {
        const std::optional<offer::Date> read = offer::ReadOfferDate(typed);
        if (read) **date = *read;
        return read.has_value();
    }
    // Both number types are parsed as long double, with at most the row's number of decimals.
    const std::optional<long double> read = offer::ReadOfferNumber(typed, r.box.decimals);
    if (!read) return false;
    // A whole number is capped before the cast, because a larger one may not fit in 32 bits:
    // 5000000000 is stored as 1000000.
    if (const auto* real = std::get_if<long double*>(&value)) {
        **real = *read;
    } else if (const auto* whole = std::get_if<std::int32_t*>(&value)) {
        // Far beyond every limit: the engine refuses it with its line.
        constexpr long double kLargest = 1'000'000;
        **whole = static_cast<std::int32_t>(std::min(*read, kLargest));
    }
    return true;
}

// Meant for a box whose Read has just failed: it does not test whether the text is readable, and a
// check box row has no edit to look at. The order matters, as an empty box is reported as such
// before its kind is considered.
std::string InputBoxes::UnreadableLine(int row) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    const std::string name = r.box.name;
    const std::string typed = r.edit->text().trimmed().toStdString();
    if (typed.empty()) return name + " skal udfyldes.";
    if (r.kind == BoxKind::Date) {
        // A date written properly but missing from the calendar, such as 31.02.2027, gets its own
        // line; other date texts get the example of the form.
        if (offer::IsNoSuchDay(typed)) return name + ": " + typed + " findes ikke.";
        return name + ": skriv en dato som 01.04.2027.";
    }
    if (r.box.decimals == 0) return name + ": skriv et helt tal uden fortegn.";
    return name + ": skriv et tal uden fortegn med højst " + std::to_string(r.box.decimals) +
           " decimaler.";
}

// Only line edits are handled here; an object that is no row, or a row without an edit, goes to
// the base class.
bool InputBoxes::eventFilter(QObject* watched, QEvent* event) {
    const std::optional<int> row = RowOf(watched);
    QLineEdit* edit = row ? Edit(*row) : nullptr;
    if (!edit) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // For other keys the number filter's answer decides whether the box still gets the key.
        if (!IsEnter(key)) return FilterNumberKey(*edit, key, true);
        emit Entered(edit);
        return true;  // an Enter never reaches the box or a button
    }
    if (event->type() == QEvent::FocusOut) {
        // Qt has already set the new focus widget when FocusOut arrives, so this is the control
        // that takes over, or null when the focus leaves the application.
        const QWidget* receiver = QApplication::focusWidget();
        const bool staysInWindow = receiver && receiver->window() == edit->window();
        // Left is sent whether or not the text was changed; the receiver has to compare, for
        // instance through State().
        if (staysInWindow && !IsDeactivation(static_cast<QFocusEvent*>(event)->reason()))
            emit Left(edit);
    }
    // The box still gets its FocusOut, since Left only reports the exit.
    return QObject::eventFilter(watched, event);
}
