/*
 * Takes the typed text of the current field, reads it as a number or a range of terms, holds it
 * against the field's limits and records whether the field is known. AcceptInput runs these steps
 * in order, and UpdateReadiness then judges from the Known flags whether a solve can start.
 */
#include "engine/calculator.h"
#include "engine/readers.h"
#include "engine/text_util.h"

// Returns 0 when the text was read and otherwise a nonzero code, after showing one message. "5"
// gives terms 5 to 5, "3..8" gives 3 to 8 and "..8" gives 1 to 8.
std::int32_t Calculator::ParseTermRange(const std::string& text, Felter& f) {
    // Code -1: a first term and ".." with nothing after it.
    constexpr std::int32_t kMissingLastTerm = -1;

    // A part that is never read stays -1. For "5.." the last term is then below the upper limit,
    // so CheckLimits adds no second message.
    f.FromTerm = -1;
    f.ToTerm = -1;

    const std::size_t dots = text.find("..");
    std::int32_t code = 0;
    if (dots == std::string::npos) {
        const IntReading whole = ParseInteger(text);
        f.FromTerm = whole.value;
        f.ToTerm = whole.value;
        code = whole.errorPos;
    } else if (dots == 0) {
        // "..n" runs from the first term; ".." alone reads an empty last term.
        f.FromTerm = 1;
        const IntReading last = ParseInteger(text.substr(2));
        f.ToTerm = last.value;
        code = last.errorPos;
    } else if (dots + 2 == text.size()) {
        code = kMissingLastTerm;
    } else {
        const IntReading first = ParseInteger(text.substr(0, dots));
        f.FromTerm = first.value;
        code = first.errorPos;
        // After a bad first term the last one isn't read, so the code of the first error is the
        // one returned.
        if (code == 0) {
            const IntReading last = ParseInteger(text.substr(dots + 2));
            f.ToTerm = last.value;
            code = last.errorPos;
        }
    }

    if (code == kMissingLastTerm) {
        ShowProblem("Angiv slut-termin");
    } else if (code != 0) {
        ShowProblem("Fejl i angivelse af termin");
    }
    return code;
}

// Judges the field CurrentField points at, so that must be set before the call. A range is judged
// by its last term alone, and only upwards.
bool Calculator::CheckLimits() {
    const Felter& f = Fields[CurrentField];
    // Written so that a value that is not a number falls outside.
    const bool within = f.IsReal ? (f.MinValue <= f.Value && f.Value <= f.MaxValue)
                                 : f.ToTerm <= f.MaxTerm;
    if (!within) {
        switch (CurrentField) {
        case FIELD_RATE:
            ShowProblem("Rentefoden er udenfor grænserne (" + f.RangeText + ")");
            break;
        case FIELD_COUNT:
            ShowProblem("Grænsen for antal ydelser er " + f.RangeText);
            break;
        case FIELD_PAYMENT:
        case FIELD_PRINCIPAL:
            ShowProblem("Beløbsgrænserne er sat til " + f.RangeText);
            break;
        default:
            break;
        }
    }
    return within;
}

void Calculator::AcceptInput() {
    Felter& f = Fields[CurrentField];
    std::int32_t code = 0;
    if (f.IsReal) {
        const RealReading reading = ParseReal(InputText);
        f.Value = reading.value;
        code = reading.errorPos;
    } else {
        code = ParseTermRange(InputText, f);
    }
    // The limits are judged also on what a malformed text left, and may add
    // their own message after the syntax message.
    const bool within = CheckLimits();
    f.Known = within && code == 0;
    // A refused text leaves the earlier ValueText in place, while InputText is emptied in either
    // case.
    if (f.Known) f.ValueText = InputText;
    InputText.clear();
}

void Calculator::UpdateReadiness() {
    bool ready = true;
    for (std::int32_t i = 1; i <= FieldCount; ++i) {
        // The target is passed over because it is what the solve will find: with four fields, the
        // other three must be known.
        if (i != TargetField && !Fields[i].Known) ready = false;
    }
    ReadyToSolve = ready;
}

// Looks only at whether the box has text, without parsing it; a target outside 1 to 4 has no such
// box and is left alone.
void Calculator::RememberTargetValue() {
    if (TargetField < 1 || TargetField > 4) return;
    Fields[TargetField].Known = IsFilled(form_->EditText(TargetField));
}
