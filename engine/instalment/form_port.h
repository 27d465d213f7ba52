// What the engine may do to the instalment form, and how it reports problems.
// The form implements FormPort; until it exists the calculator uses one that does
// nothing. Tests use recording fakes of both interfaces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/instalment/fields.h"

// The controls the engine names, numbered as on the form, so that the form maps
// them one to one: the edit boxes Edit1..Edit5 (the four fields and the row
// lookup), the summary labels Label7..Label10 and the target buttons
// RadioButton1..RadioButton4.
enum class Box { Rate = 1, Count = 2, Payment = 3, Principal = 4, Lookup = 5 };
enum class Summary { Rate = 7, Total = 8, Interest = 9, LastPayment = 10 };
enum class Field {
    Rate = FIELD_RATE,
    Count = FIELD_COUNT,
    Payment = FIELD_PAYMENT,
    Principal = FIELD_PRINCIPAL
};

// The edit box of field k (FIELD_RATE..FIELD_PRINCIPAL).
constexpr Box FieldBox(std::int32_t k) { return static_cast<Box>(k); }

class FormPort {
public:
    virtual ~FormPort() = default;

    virtual std::string EditText(Box box) const = 0;
    virtual void SetEditText(Box box, const std::string& text) = 0;
    // A focus move made by the program: the exit handling of the box that loses
    // the focus runs before this returns, and the whole text of `box` is selected.
    virtual void FocusEdit(Box box) = 0;
    virtual void SelectEditText(Box box) = 0;

    virtual void SetSummary(Summary line, const std::string& caption) = 0;  // sets and shows
    virtual void HideSummary(Summary line) = 0;
    virtual void SetLookupVisible(bool visible) = 0;  // Label13 and Edit5
    virtual void SetLookupEnabled(bool enabled) = 0;  // Edit5

    // Checks the field's target button; when it was not checked, its click
    // handling runs first.
    virtual void CheckTarget(Field field) = 0;
    // Label1 and Label2.
    virtual void SetTitles(const std::string& title, const std::string& frequency) = 0;
    virtual void ShowForm() = 0;

    // The table view Memo1.
    virtual void ClearTableView() = 0;
    virtual void AppendTableView(const std::string& line) = 0;
    virtual void ShowTableView(const std::vector<std::string>& lines) = 0;

    // Tells a screen reader the outcome of a solve or a row lookup, in words;
    // the keyboard focus stays where it is.
    virtual void Announce(const std::string& text) = 0;
};

class ProblemSink {
public:
    virtual ~ProblemSink() = default;
    // Shows the text and returns when the user has closed the box.
    virtual void ShowProblem(const std::string& text) = 0;
};
