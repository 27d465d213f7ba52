// The number texts on any extended value (fuzz/extended_value.h), width and
// decimals.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/numbers/number_text.h"
#include "fuzz/checks.h"
#include "fuzz/extended_value.h"

namespace {

// The length limit holds for any x, while the finite check is skipped for an infinity or NaN,
// whose text may rightly be non-finite.
void RequireText(const std::string& text, long double x, const std::string& what) {
    Require(text.size() <= 255, what + " longer than 255 characters");
    if (std::isfinite(x)) RequireFinite(text, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The draws keep this order: each takes its bytes from what the earlier ones left, so
    // reordering them changes what a saved input tests.
    const long double x = ExtendedFrom(input);
    const std::int32_t width = input.ConsumeIntegral<std::int32_t>();
    const std::int32_t decimals = input.ConsumeIntegral<std::int32_t>();
    const std::int32_t whole = input.ConsumeIntegral<std::int32_t>();
    // IntToText pads to any width it is given, however large; above a few
    // thousand that only measures the allocator.
    const std::int32_t wholeWidth = input.ConsumeIntegralInRange<std::int32_t>(INT32_MIN, 4096);

    const std::string text = RealToText(x, width, decimals);
    RequireText(text, x, "RealToText");
    // A width of 300 asks for only 255 characters, in step with the length limit. Testing width <=
    // 0 first keeps a negative width from becoming a huge size_t.
    Require(width <= 0 || text.size() >= static_cast<std::size_t>(std::min(width, 255)),
            "RealToText narrower than its width");
    const std::string amount = FormatAmount(x);
    RequireText(amount, x, "FormatAmount");
    Require(amount.size() >= 18, "FormatAmount narrower than 18 characters");
    RequireText(ResultAmountText(x), x, "ResultAmountText");

    const std::string wholeText = IntToText(whole, wholeWidth);
    // to_string counts the minus sign, so -42 needs three characters even at width 1.
    Require(wholeText.size() >= std::to_string(whole).size(), "IntToText lost digits");
    Require(wholeText.size() >= static_cast<std::size_t>(std::max(wholeWidth, 0)),
            "IntToText narrower than its width");
    return 0;
}
