// Recording stand-ins for the instalment form and the problem box. The fake form
// keeps the state of its controls and logs every call in order; like the real
// form, a focus move runs the exit handling of the box that loses the focus,
// and checking a target button runs its click handling when it was not checked.
// Its controls are indexed by their numbers on the form: edits[3] is the payment's
// box, labels[8] the total's summary line.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/instalment/calculator.h"

class RecordingProblems : public ProblemSink {
public:
    void ShowProblem(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class FakeForm : public FormPort {
public:
    explicit FakeForm(Calculator& calc) : calc_(calc) {}

    std::string EditText(Box box) const override { return edits[Number(box)]; }
    void SetEditText(Box box, const std::string& text) override {
        log.push_back("SetEditText " + std::to_string(Number(box)) + " '" + text + "'");
        edits[Number(box)] = text;
    }
    void FocusEdit(Box box) override {
        const int b = Number(box);
        log.push_back("FocusEdit " + std::to_string(b));
        MoveFocus(b);
        selected = b;
    }
    void SelectEditText(Box box) override {
        log.push_back("SelectEditText " + std::to_string(Number(box)));
        selected = Number(box);
    }
    void SetSummary(Summary line, const std::string& caption) override {
        log.push_back("SetSummary " + Name(line) + " '" + caption + "'");
        labels[Number(line)] = caption;
        labelVisible[Number(line)] = true;
    }
    void HideSummary(Summary line) override {
        log.push_back("HideSummary " + Name(line));
        labelVisible[Number(line)] = false;
    }
    void SetLookupVisible(bool visible) override {
        log.push_back(std::string("SetLookupVisible ") + (visible ? "1" : "0"));
        lookupVisible = visible;
    }
    void SetLookupEnabled(bool enabled) override {
        log.push_back(std::string("SetLookupEnabled ") + (enabled ? "1" : "0"));
        lookupEnabled = enabled;
    }
    void CheckTarget(Field field) override {
        const int k = Number(field);
        log.push_back("CheckTarget " + std::to_string(k));
        CheckRadio(k);
    }
    void SetTitles(const std::string& title, const std::string& frequency) override {
        log.push_back("SetTitles '" + title + "' '" + frequency + "'");
        label1 = title;
        label2 = frequency;
    }
    void ShowForm() override {
        log.push_back("ShowForm");
        shown = true;
    }
    void ClearTableView() override {
        log.push_back("ClearTableView");
        tableView.clear();
    }
    void AppendTableView(const std::string& line) override {
        log.push_back("AppendTableView '" + line + "'");
        tableView.push_back(line);
    }
    void ShowTableView(const std::vector<std::string>& lines) override {
        log.push_back("ShowTableView " + std::to_string(lines.size()));
        tableView = lines;
    }
    void Announce(const std::string& text) override {
        log.push_back("Announce '" + text + "'");
        announced.push_back(text);
    }

    // A radio button chosen by the user: the box with the focus runs its exit
    // handling first, then the click handling when the button was not checked.
    void ClickRadio(int k) {
        MoveFocus(0);
        CheckRadio(k);
    }

    // The user clicks into box k (the box that had the focus runs its exit
    // handling) and types `text` over what it shows.
    void Type(int box, const std::string& text) {
        MoveFocus(box);
        edits[box] = text;
    }

    // A click on OK: the button takes the focus, then solves.
    void ClickOk() {
        MoveFocus(0);
        calc_.SolveFromFields();
    }

    std::array<std::string, 6> edits{};
    std::array<std::string, 11> labels{};
    std::array<bool, 11> labelVisible{};
    std::vector<std::string> tableView{"Memo1"};
    std::vector<std::string> log;
    std::vector<std::string> announced;
    std::string label1, label2;
    int focus = 0;
    int selected = 0;
    int checkedRadio = 4;
    bool lookupVisible = true;
    bool lookupEnabled = true;
    bool shown = false;

private:
    // The focus moves to box `to` (0: a control that is no box); the field's
    // box that loses it runs its exit handling after the move.
    void MoveFocus(int to) {
        const int old = focus;
        focus = to;
        if (old >= 1 && old <= 4 && old != to) calc_.ExitField(old);
    }
    // Checking a button that was not checked runs its click handling.
    void CheckRadio(int k) {
        if (checkedRadio != k) {
            checkedRadio = k;
            calc_.ChooseTarget(k);
        }
    }
    template <typename Control>
    static int Number(Control control) {
        return static_cast<int>(control);
    }
    static std::string Name(Summary line) {
        switch (line) {
        case Summary::Rate: return "Rate";
        case Summary::Total: return "Total";
        case Summary::Interest: return "Interest";
        case Summary::LastPayment: return "LastPayment";
        }
        return "?";
    }

    Calculator& calc_;
};

// A calculator wired to a fake form and a problem recorder.
struct Rig {
    Calculator calc;
    FakeForm form{calc};
    RecordingProblems problems;
    Rig() {
        calc.AttachForm(form);
        calc.AttachProblemSink(problems);
    }
};

// A loan entered on the form as the user does: twelve payments a year, the
// rate and the count typed, each with Enter, the payment made the target, then
// the principal typed; its Enter solves and builds the table.
inline void EnterLoan(Rig& rig, const std::string& rate, const std::string& count,
                      const std::string& principal) {
    rig.calc.FrequencyChoice = 4;
    rig.calc.SelectFrequency();
    for (const std::string& text : {rate, count}) {
        rig.form.edits[rig.form.focus] = text;
        rig.calc.EnterInField(rig.form.focus);
    }
    rig.form.ClickRadio(3);
    rig.form.Type(4, principal);
    rig.calc.EnterInField(4);
}
