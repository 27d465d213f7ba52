// The typed inputs of a window beside the instalment form (the loan offer, the
// omlægning): rows of a label and a box, or a check box, in a group's grid.
// A box takes a number or a date as typing would give it (a comma is a
// decimal point, a pasted "3.000.000,00 kr." is read as 3000000), and Enter or
// leaving a changed box for another control of the window accepts its value.
// What the boxes hold is read into and filled from an inputs struct through
// the BoxRow of each row.
#pragma once

#include <QObject>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/offer/offer.h"
#include "engine/offer/offer_reader.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// Where a row's value lives in an inputs struct; a bool is a check box's.
using BoxValue = std::variant<long double*, std::int32_t*, bool*, offer::Date*>;

enum class BoxKind { Number, Date, Check };
BoxKind KindOf(const BoxValue& value);

// One row, in the window's own terms.
struct BoxDescription {
    int field = 0;            // the input a refusal names, as the window's engine counts them
    const char* label;        // before the box, or the check box's text
    const char* name;         // the accessible name, also the subject of its refusal lines
    const char* description;  // the accessible description
    std::int32_t decimals = offer::kWholeDecimals;  // of a number
};

// A row and where its value lives in `Inputs`.
template <class Inputs>
struct BoxRow {
    BoxDescription box;
    std::function<BoxValue(Inputs&)> value;
};

template <class T>
struct MemberOwner;
template <class Owner, class Value>
struct MemberOwner<Value Owner::*> {
    using type = Owner;
};

// The value of the member `Member` of an inputs struct: MemberOf<&OfferInputs::kurs>.
template <auto Member>
BoxValue MemberOf(typename MemberOwner<decltype(Member)>::type& inputs) {
    return &(inputs.*Member);
}

// A row of a part's inputs as a row of the whole's: the new loan's kurs as a
// box of the omlægning.
template <class Whole, class Part>
BoxRow<Whole> Lifted(const BoxRow<Part>& boxRow, Part Whole::*part) {
    return {boxRow.box, [value = boxRow.value, part](Whole& whole) { return value(whole.*part); }};
}

class InputBoxes : public QObject {
    Q_OBJECT
public:
    // The rows go into the grid layout of `group`, one after the other from
    // its row `firstRow`.
    explicit InputBoxes(QGroupBox* group, int firstRow = 0);
    ~InputBoxes() override;

    // A row of a label and a box, or of a check box alone.
    void Add(const BoxDescription& box, BoxKind kind);

    int Count() const { return static_cast<int>(rows_.size()); }
    const BoxDescription& Description(int row) const;
    QWidget* Control(int row) const;
    QLineEdit* Edit(int row) const;   // none for a check box
    QCheckBox* Check(int row) const;  // none for a box
    QLabel* Label(int row) const;     // none for a check box
    // The row of `control`, or nothing.
    std::optional<int> RowOf(const QObject* control) const;
    // The first control of the input `field`, or none.
    QWidget* ControlOf(int field) const;
    std::vector<QWidget*> TabChain() const;
    // What each row holds, as typed or ticked.
    QStringList State() const;

    // Shows `value` in `row`, a check box without a signal.
    void Show(int row, const BoxValue& value);
    // Reads `row` into `value` as typing would have given it; false when it
    // could not have.
    bool Read(int row, const BoxValue& value) const;
    // Why `row` could not be read: "Kurs skal udfyldes.", "Kurs: skriv et tal
    // uden fortegn med højst 6 decimaler.", "Sidste terminsdato: 31.02.2027 findes ikke."
    std::string UnreadableLine(int row) const;

signals:
    // Enter in a box.
    void Entered(QWidget* control);
    // A box left for another control of the window: its value is accepted
    // if it changed. Leaving the window for a while (another window, a
    // context menu, the menu) is no exit.
    void Left(QWidget* control);
    // A check box ticked or cleared by the user.
    void Toggled(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        BoxDescription box;
        BoxKind kind = BoxKind::Number;
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        QCheckBox* check = nullptr;
    };
    QGroupBox* group_;
    int firstRow_;
    std::vector<Row> rows_;
};

// The rows of an InputBoxes bound to an inputs struct.
template <class Inputs>
class BoundBoxes {
public:
    explicit BoundBoxes(InputBoxes& boxes) : boxes_(boxes) {}

    void Add(const BoxRow<Inputs>& boxRow) {
        Inputs probe{};
        boxes_.Add(boxRow.box, KindOf(boxRow.value(probe)));
        values_.push_back(boxRow.value);
    }
    void Add(const std::vector<BoxRow<Inputs>>& rows) {
        for (const BoxRow<Inputs>& boxRow : rows) Add(boxRow);
    }

    void Fill(Inputs inputs) const {
        for (std::size_t row = 0; row < values_.size(); ++row)
            boxes_.Show(static_cast<int>(row), values_[row](inputs));
    }

    // Reads every row into `inputs`; the row that could not be read, that of
    // `current` where it is one of them, or nothing.
    std::optional<int> Read(Inputs& inputs, const QWidget* current) const {
        std::optional<int> unreadable;
        for (std::size_t i = 0; i < values_.size(); ++i) {
            const int row = static_cast<int>(i);
            if (!boxes_.Read(row, values_[i](inputs)) &&
                (!unreadable || boxes_.Control(row) == current))
                unreadable = row;
        }
        return unreadable;
    }

    InputBoxes& Boxes() const { return boxes_; }

private:
    InputBoxes& boxes_;
    std::vector<std::function<BoxValue(Inputs&)>> values_;
};
