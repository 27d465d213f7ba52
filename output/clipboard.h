// The clipboard copy of the report.
#pragma once

#include "output/report.h"

class QTextEdit;

// Puts a line holding one blank, then the report lines, on the clipboard as
// plain text (with an HTML form beside it). `vehicle` is the main window's
// hidden text box, which keeps the copied text until the next copy.
void CopyReportToClipboard(QTextEdit& vehicle, const Report& report);
