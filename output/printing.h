// Printing the report: the print dialog with all pages or a page range, then
// one report line per printed line in the given font.
#pragma once

#include "engine/calculator.h"

class QFont;
class QPrinter;
class QWidget;

void PrintReport(QPrinter& printer, QWidget* dialogParent, const LineList& reportLines,
                 const QFont& font);
