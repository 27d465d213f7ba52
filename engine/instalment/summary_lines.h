// The summary lines beside the fields, written by the solvers and corrected by
// the schedule table. The blanks of the captions put the amounts in one column.
#pragma once

#include <string>

inline std::string RateSummaryText(const std::string& amount) {
    return "ÅOP: Årlig Omkostning i Procent: " + amount + " %";
}

inline std::string TotalSummaryText(const std::string& amount) {
    return "Ydelser i alt:        " + amount;
}

inline std::string InterestSummaryText(const std::string& amount) {
    return "Rentetillæg i alt:    " + amount;
}

inline std::string LastPaymentSummaryText(const std::string& amount) {
    return "Sidste ydelse:        " + amount;
}
