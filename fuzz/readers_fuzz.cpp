// The readers of typed numbers on any text: the first byte picks the reader.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/instalment/calculator.h"
#include "engine/numbers/readers.h"
#include "fuzz/checks.h"

namespace {

// Drops the message text and keeps only the count, which is compared with the returned code.
class CountingProblems : public ProblemSink {
public:
    void ShowProblem(const std::string&) override { ++shown; }
    int shown = 0;
};

// An error position is 0 or names a character of the text, or the place just after it.
void RequirePosition(std::int32_t errorPos, const std::string& text) {
    // Testing for a negative first keeps the cast from turning it into a huge size. For the text
    // "12" the positions 0 to 3 pass.
    Require(errorPos >= 0 && static_cast<std::size_t>(errorPos) <= text.size() + 1,
            "error position " + std::to_string(errorPos) + " outside the text '" + text + "'");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // data[0] picks the reader, so an empty input must stop here; a single byte tests that reader
    // on an empty text.
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        const RealReading reading = ParseReal(text);
        RequirePosition(reading.errorPos, text);
        Require(std::isfinite(reading.value),
                "ParseReal gave a non-finite value for '" + text + "'");
        break;
    }
    case 1: RequirePosition(ParseInteger(text).errorPos, text); break;
    default: {
        Calculator calc;
        // A new counter for each input, so shown holds this one call's messages.
        CountingProblems problems;
        calc.AttachProblemSink(problems);
        Felter field;
        const std::int32_t code = calc.ParseTermRange(text, field);
        // -1 is allowed beside 0 and the positions; the next check counts it as a refusal.
        Require(code >= -1 && code <= static_cast<std::int32_t>(text.size()) + 1,
                "term range code " + std::to_string(code) + " for '" + text + "'");
        Require(problems.shown == (code != 0 ? 1 : 0),
                "one message exactly when the range is refused");
        break;
    }
    }
    return 0;
}
