#include "ui/headingdialog.h"

TOverskrif::TOverskrif(QWidget* parent) : QDialog(parent) {}
