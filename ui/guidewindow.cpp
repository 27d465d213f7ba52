#include "ui/guidewindow.h"

#include "engine/calculator.h"

TForm5::TForm5(Calculator& calc, QWidget* parent) : QDialog(parent), calc_(calc) {}

void TForm5::FillGuide() {}
