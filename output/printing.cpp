#include "output/printing.h"

void PrintReport(QPrinter&, QWidget*, const LineList&, const QFont&) {}
