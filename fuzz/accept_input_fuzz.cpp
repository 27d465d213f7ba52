// Acceptance of a typed text in each field: the first byte picks the payments
// per year, the second the field, the rest is the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/instalment/calculator.h"
#include "fuzz/checks.h"
#include "tests/support/fake_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Rig rig;
    Calculator& calc = rig.calc;
    calc.FrequencyChoice = data[0] % 4 + 1;
    calc.SelectFrequency();

    const std::int32_t k = data[1] % 4 + 1;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    calc.CurrentField = k;
    calc.InputText = text;
    calc.AcceptInput();

    const Felter& f = calc.Fields[k];
    if (f.Known) {
        Require(f.ValueText == text, "an accepted text is kept as the field's text");
        if (f.IsReal) {
            Require(std::isfinite(f.Value) && f.MinValue <= f.Value && f.Value <= f.MaxValue,
                    "accepted value outside the limits for '" + text + "'");
        } else {
            Require(f.ToTerm <= f.MaxTerm, "accepted count above the limit for '" + text + "'");
        }
    } else if (!f.IsReal) {
        // A malformed real within the limits is refused silently; a refused count always says why.
        Require(!rig.problems.shown.empty(), "a refused count says why: '" + text + "'");
    }
    Require(rig.problems.shown.size() <= 2, "at most a syntax and a limit message");
    Require(calc.InputText.empty(), "the input text is used up");
    for (const std::string& message : rig.problems.shown) RequireFinite(message, "a problem text");
    return 0;
}
