// The omlægning's report ("Omlægning"), printed and copied as the loan
// offer's is: its inputs, its key figures, then the old loan's and the new
// loan's calendar years in a table each, narrow enough for a readable font.
#pragma once

#include "engine/refinance/refinance.h"
#include "output/report.h"

Report BuildRefinanceReport(const refinance::RefinanceInputs& inputs,
                            const refinance::Refinance& refinance);
