#include "engine/instalment/calculator.h"
#include "engine/numbers/text_util.h"

namespace {

bool IsField(std::int32_t k) { return k >= 1 && k <= 4; }

// The field after k in the chain 1 -> 2 -> 3 -> 4 -> 1, passing over the target.
std::int32_t NextField(std::int32_t k, std::int32_t target) {
    std::int32_t next = k % 4 + 1;
    if (next == target) next = next % 4 + 1;
    return next;
}

}  // namespace

bool Calculator::EnterInField(std::int32_t k) {
    if (!IsField(k) || k == TargetField) return false;
    const std::string text = form_->EditText(FieldBox(k));
    if (!IsFilled(text)) return false;

    CurrentField = k;
    InputText = text;
    AcceptInput();
    UpdateReadiness();
    HideSummary();

    if (!Fields[k].Known) {
        form_->SelectEditText(FieldBox(k));
    } else if (ReadyToSolve) {
        Solve();
    } else {
        form_->FocusEdit(FieldBox(NextField(k, TargetField)));
    }
    return true;
}

void Calculator::ExitField(std::int32_t k) {
    if (ownFocusMove_) return;
    if (!IsField(k) || k == TargetField || !IsFilled(form_->EditText(FieldBox(k)))) return;
    ++ExitCount;
    if (ExitCount == 3) SolveFromFields();
}

void Calculator::SolveFromFields() {
    if (IsField(TargetField)) form_->SetEditText(FieldBox(TargetField), "");
    CalcBlocked = false;

    int handedOver = 0;
    for (std::int32_t k = 1; k <= 4; ++k) {
        if (k == TargetField) continue;
        const std::string text = form_->EditText(FieldBox(k));
        if (!IsFilled(text)) continue;
        CurrentField = k;
        InputText = text;
        AcceptInput();
        ++handedOver;
    }

    if (handedOver == 3) {
        UpdateReadiness();
        HideSummary();
        if (ReadyToSolve) Solve();
    } else {
        ShowProblem("Der er for få inddata (udfyld 3 felter)");
    }
}

void Calculator::ChooseTarget(std::int32_t k) {
    if (!IsField(k)) return;
    // A new calculation makes the principal the target before it checks its
    // radio button: then no target is given up.
    if (k != TargetField) RememberTargetValue();
    form_->SetEditText(FieldBox(k), "");

    // The focus moves while TargetField still names the old target, so the
    // exit handling of the box that loses the focus judges it by that.
    const bool rateFilled = IsFilled(form_->EditText(Box::Rate));
    switch (k) {
    case FIELD_RATE: form_->FocusEdit(Box::Count); break;
    case FIELD_COUNT: form_->FocusEdit(rateFilled ? Box::Payment : Box::Rate); break;
    case FIELD_PAYMENT: form_->FocusEdit(rateFilled ? Box::Principal : Box::Rate); break;
    default: form_->FocusEdit(Box::Rate); break;
    }

    TargetField = k;
    Fields[k].Known = false;
}

void Calculator::ClearForm() {
    ClearAll();
    HideSummary();
    form_->FocusEdit(TargetField == FIELD_RATE ? Box::Count : Box::Rate);
}

void Calculator::ShowWholeTable() {
    if (CalcBlocked) return;
    form_->SetLookupVisible(false);
    form_->ShowTableView(TableLines);
}
