#include "output/report.h"

LineList BuildReportLines(const Calculator&, const std::string&, const LineList&) { return {}; }
