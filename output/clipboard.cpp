#include "output/clipboard.h"

void CopyReportToClipboard(QTextEdit&, const LineList&) {}
