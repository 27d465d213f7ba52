#include "engine/instalment/calculator.h"
#include "engine/numbers/readers.h"
#include "engine/numbers/text_util.h"

std::int32_t Calculator::ParseTermRange(const std::string& text, Felter& f) {
    // Code -1: a first term and ".." with nothing after it.
    constexpr std::int32_t kMissingLastTerm = -1;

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

bool WithinLimits(const Felter& f) {
    // Written so that a value that is not a number falls outside.
    return f.IsReal ? (f.MinValue <= f.Value && f.Value <= f.MaxValue) : f.ToTerm <= f.MaxTerm;
}

bool Calculator::CheckLimits() {
    const Felter& f = Fields[CurrentField];
    const bool within = WithinLimits(f);
    if (!within) {
        switch (CurrentField) {
        case FIELD_RATE:
            ShowProblem("Rentefoden er udenfor grænserne (" + f.RangeText + ")");
            break;
        case FIELD_COUNT: ShowProblem("Grænsen for antal ydelser er " + f.RangeText); break;
        case FIELD_PAYMENT:
        case FIELD_PRINCIPAL: ShowProblem("Beløbsgrænserne er sat til " + f.RangeText); break;
        default: break;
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
    if (f.Known) f.ValueText = InputText;
    valueMatchesText_[CurrentField] = f.Known;
    InputText.clear();
}

void Calculator::UpdateReadiness() {
    bool ready = true;
    for (std::int32_t i = 1; i <= FieldCount; ++i) {
        if (i != TargetField && !Fields[i].Known) ready = false;
    }
    ReadyToSolve = ready;
}

// A calculation uses what the boxes show. The stored value is taken over only
// while the box still shows the text it was accepted or computed as; any other
// text is read and checked as an Enter would read it.
void Calculator::RememberTargetValue() {
    const std::int32_t t = TargetField;
    if (t < 1 || t > 4) return;
    const std::string shown = form_->EditText(FieldBox(t));
    if (!IsFilled(shown)) {
        Fields[t].Known = false;
    } else if (shown == Fields[t].ValueText && valueMatchesText_[t]) {
        Fields[t].Known = true;
    } else {
        CurrentField = t;
        InputText = shown;
        AcceptInput();
    }
}
