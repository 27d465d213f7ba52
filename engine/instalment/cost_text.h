// The texts of the two amount boxes of "Omkostninger og ÅOP", read as typing
// leaves them: typing puts only digits and points there, a comma becoming a
// point, and a paste is taken the same way.
#pragma once

#include <string>

// `text` as typing it would have left it: the blanks around it dropped (also
// tabs, line ends and no-break spaces) and every comma a point.
std::string CostTextAsTyped(const std::string& text);

struct CostTextReading {
    enum class Kind {
        Amount,      // digits with at most one point: `value`
        Negative,    // a minus before such an amount above 0
        NotAnAmount  // anything else typing cannot produce, such as 1e3, +500 or -0
    };
    Kind kind = Kind::NotAnAmount;
    long double value = 0;
};

// The amount of `text` after CostTextAsTyped. A point alone, as the form's
// boxes read it, is 0.
CostTextReading ReadCostText(const std::string& text);
