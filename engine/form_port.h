// What the engine may do to the instalment form, and how it reports problems.
// The form implements FormPort; until it exists the calculator uses one that does
// nothing. Tests use recording fakes of both interfaces.
#pragma once

#include <string>
#include <vector>

// Edit boxes are numbered as their fields: 1 to 4, and 5 for the row lookup.
// Summary labels are numbered 7 to 10 as on the form.
class FormPort {
public:
    virtual ~FormPort() = default;

    virtual std::string EditText(int box) const = 0;
    virtual void SetEditText(int box, const std::string& text) = 0;
    // A focus move made by the program: the exit handling of the box that loses
    // the focus runs before this returns, and the whole text of `box` is selected.
    virtual void FocusEdit(int box) = 0;
    virtual void SelectEditText(int box) = 0;

    virtual void SetSummaryLabel(int label, const std::string& caption) = 0;  // sets and shows
    virtual void HideSummaryLabel(int label) = 0;
    virtual void SetLookupVisible(bool visible) = 0;  // Label13 and Edit5
    virtual void SetLookupEnabled(bool enabled) = 0;  // Edit5

    // Checks RadioButton4; when it was not checked, its click handling runs first.
    virtual void CheckRadioButton4() = 0;
    virtual void SetTitles(const std::string& title, const std::string& frequency) = 0;  // Label1, Label2
    virtual void ShowForm() = 0;

    // The table view Memo1.
    virtual void ClearTableView() = 0;
    virtual void AppendTableView(const std::string& line) = 0;
    virtual void ShowTableView(const std::vector<std::string>& lines) = 0;
};

class ProblemSink {
public:
    virtual ~ProblemSink() = default;
    // Shows the text and returns when the user has closed the box.
    virtual void ShowProblem(const std::string& text) = 0;
};
