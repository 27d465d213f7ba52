// The worked omlægning's report as the window copies and prints it.
#pragma once

#include "output/refinance_report.h"
#include "tests/support/worked_refinance.h"

// Its report as the window copies and prints it.
inline Report WorkedRefinanceReport() {
    const refinance::RefinanceInputs inputs = WorkedRefinanceInputs();
    const refinance::RefinanceOutcome outcome = refinance::ComputeRefinance(inputs);
    return outcome.refinance ? BuildRefinanceReport(inputs, *outcome.refinance) : Report{};
}
